/*
 * Keeps at most one live item, made from a component and replaced whenever the component or the
 * active flag changes. Reload() drops the old item and builds the new one; Fit() then settles
 * which of the two sizes the other, again on each resize.
 */
#include "ui/lazy.h"

#include <QQmlContext>
#include <QQmlInfo>

Lazy::Lazy(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    connect(this, &Lazy::sourceComponentChanged, this, &Lazy::Reload);
    connect(this, &Lazy::activeChanged, this, &Lazy::Reload);
}

void Lazy::componentComplete() {
    QQuickItem::componentComplete();
    Reload();
}

void Lazy::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    Fit();
}

void Lazy::Reload() {
    // Inputs may change while QML is still setting them; componentComplete() makes up for the
    // calls dropped here.
    if (!isComponentComplete()) return;
    if (QQuickItem* old = std::exchange(item_, nullptr)) {
        // Later, because one of its own handlers may be what has dismissed it.
        old->setVisible(false);
        old->setFocus(false);
        old->deleteLater();
    }
    QQmlComponent* component = sourceComponent();
    if (!active() || !component) return;

    // Creation is split in two so that the item has its parents, and any given size, before its
    // completion handlers run.
    QObject* made = component->beginCreate(component->creationContext());
    item_ = qobject_cast<QQuickItem*>(made);
    if (made) made->setParent(this);
    if (item_) item_->setParentItem(this);
    Fit();
    component->completeCreate();
    if (!item_ || component->isError())
        qmlWarning(this) << "Cannot make an item: " << component->errorString();
    if (!item_) return;

    connect(item_, &QQuickItem::widthChanged, this, &Lazy::Fit);
    connect(item_, &QQuickItem::heightChanged, this, &Lazy::Fit);
    Fit();
}

void Lazy::Fit() {
    if (!item_) return;
    widthValid() ? item_->setWidth(width()) : setImplicitWidth(item_->width());
    heightValid() ? item_->setHeight(height()) : setImplicitHeight(item_->height());
}
