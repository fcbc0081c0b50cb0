/*
 * Finds items of a QML window by object name and works out where a press would really reach them.
 * Names are resolved by walking the item tree from the topmost child down, leaving out hidden
 * branches. For a press, the item is scrolled into view first, and then a few points on it are
 * tested against the item that would receive the click.
 */
#include "items.h"

namespace {

// An item that is fully transparent or scaled to zero still counts as visible in Qt, so both are
// checked as well.
bool Shown(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0 && item.scale() > 0;
}

QList<QQuickItem*> TopmostFirst(const QQuickItem& parent) {
    QList<QQuickItem*> children = parent.childItems();
    // The sort is stable because siblings of equal z are painted in child order. For a and b at z
    // 0 and c at z 1, reversing gives c, b, a.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    return children;
}

void Collect(const QQuickItem& parent, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : TopmostFirst(parent)) {
        // Skips the whole branch, since children cannot show when their parent does not.
        if (!Shown(*child)) continue;
        if (child->objectName() == name) found << child;
        Collect(*child, name, found);
    }
}

QQuickItem* Receiver(QQuickItem& item, QPointF point) {
    const bool inside = item.contains(item.mapFromScene(point));
    // An item that does not clip is searched even when the point lies outside it, because its
    // children may reach beyond its edges.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside)) return nullptr;
    for (QQuickItem* child : TopmostFirst(item)) {
        if (QQuickItem* receiver = Receiver(*child, point)) return receiver;
    }
    // Text is passed over even when it accepts the button, so a label does not count as covering
    // the area below it.
    const bool takesPresses =
        item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
    return inside && takesPresses ? &item : nullptr;
}

void ScrollIntoView(const QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF place = view->mapRectFromItem(&item, item.boundingRect());
        const auto scroll = [&](const char* property, double start, double end, double room) {
            // In a view 100 wide, an item at 120 to 150 scrolls by 50, and one at -20 to 10 by
            // -20. An item larger than the view is left where it is.
            const double by = end - start > room ? 0 : start < 0 ? start : std::max(end - room, 0.0);
            if (by != 0) view->setProperty(property, view->property(property).toDouble() + by);
        };
        scroll("contentX", place.left(), place.right(), view->width());
        scroll("contentY", place.top(), place.bottom(), view->height());
    }
}

}  // namespace

QList<QQuickItem*> ShownItems(QQuickWindow& window, const QString& name) {
    QList<QQuickItem*> found{window.contentItem()};
    for (const QString& part : name.split('/')) {
        // Each part of the path is looked for, at any depth, inside the matches of the part before
        // it.
        for (const QQuickItem* outer : std::exchange(found, {})) Collect(*outer, part, found);
    }
    return found;
}

QString TextOf(const QQuickItem& item) {
    // An item with a text property answers for itself, even when that text is empty.
    if (const QVariant own = item.property("text"); own.isValid()) return own.toString();
    QStringList texts;
    for (const QQuickItem* child : item.childItems()) {
        if (Shown(*child)) texts << TextOf(*child);
    }
    return texts.join(' ').simplified();
}

std::optional<QPoint> ReachablePoint(QQuickItem& item) {
    if (!item.isEnabled()) return std::nullopt;
    ScrollIntoView(item);
    // The middle first; a card in a hand shows only its left edge.
    for (const double across : {0.5, 0.25, 0.1, 0.8}) {
        const QPoint point = item.mapToScene({item.width() * across, item.height() / 2}).toPoint();
        if (!QRect({}, item.window()->size()).contains(point)) continue;
        const QQuickItem* receiver = Receiver(*item.window()->contentItem(), point);
        // An item that only marks a place is reached through the area of one of its ancestors.
        const bool marksAPlace = receiver && item.childItems().isEmpty() &&
                                 receiver->parentItem()->isAncestorOf(&item) &&
                                 receiver->parentItem()->parentItem() != nullptr;
        // A press that lands on a descendant counts too, as with a button whose mouse area fills
        // it.
        if (receiver == &item || item.isAncestorOf(receiver) || marksAPlace) return point;
    }
    return std::nullopt;
}
