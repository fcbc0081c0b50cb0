#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// The shown items of that object name, the topmost first. "outer/inner" looks for one inside another.
QList<QQuickItem*> ShownItems(QQuickWindow& window, const QString& name);

// The item's own text, or else those of the items shown inside it.
QString TextOf(const QQuickItem& item);

// A point of the window at which a press would reach the item, after scrolling it into view if need be.
std::optional<QPoint> ReachablePoint(QQuickItem& item);
