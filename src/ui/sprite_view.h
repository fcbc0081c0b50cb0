#pragma once

#include <QImage>

#include "ui/painted_item.h"

// Shows a downloaded or picked picture, with rounded corners.
class SpriteView : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QImage, image)
    INPUT(double, radius)
    INPUT(bool, crop, true)  // Fills the item; otherwise all of the picture shows.
    PROPERTY(bool, empty, true)

public:
    explicit SpriteView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};
