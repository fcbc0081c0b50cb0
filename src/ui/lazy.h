#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/property.h"

// Makes its component while it is active. Use it instead of Loader, which in Qt 6.4 cannot make the
// components of a file with `pragma ComponentBehavior: Bound`. Where it is given a size its item fills it;
// elsewhere it takes the item's.
class Lazy : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QQmlComponent*, sourceComponent)
    INPUT(bool, active, true)

public:
    explicit Lazy(QQuickItem* parent = nullptr);

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void Reload();
    void Fit();

    QQuickItem* item_ = nullptr;
};
