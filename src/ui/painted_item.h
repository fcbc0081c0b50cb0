#pragma once

#include <QQuickPaintedItem>

#include "engine/property.h"

// Painted at the resolution of the art, so that it stays as sharp as the pictures beside it when the stage is
// scaled.
class PaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr double kArtScale = 1.5;

    explicit PaintedItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
        setAntialiasing(true);
        setSmooth(true);
    }

protected:
    void Repaint() { update(); }

    void geometryChange(const QRectF& now, const QRectF& before) override {
        QQuickPaintedItem::geometryChange(now, before);
        setTextureSize((now.size() * kArtScale).toSize());
    }
};
