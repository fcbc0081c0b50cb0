#pragma once

#include <QPainterPath>

#include "ui/painted_item.h"

// One line of gilded lettering. Given less width than it asks for, it shrinks to fit.
class Title : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QString, text)
    INPUT(int, size, 26)
    INPUT(bool, centred)

public:
    explicit Title(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

private:
    void Shape();

    QPainterPath letters_;
};
