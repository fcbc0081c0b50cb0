/*
 * Paints a faint full circle with a coloured arc over it, and repaints whenever one of its inputs
 * changes.
 */
#pragma once

#include <QColor>
#include <QPainter>

#include "ui/painted_item.h"

// A progress ring that fills clockwise from the top.
class Ring : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    INPUT(double, value)
    INPUT(double, thickness, 8)
    INPUT(QColor, color, QColor("#F3CF7A"))

public:
    explicit Ring(QQuickItem* parent = nullptr) : PaintedItem(parent) {
        for (const auto changed : {&Ring::valueChanged, &Ring::thicknessChanged, &Ring::colorChanged}) {
            connect(this, changed, this, &Ring::Repaint);
        }
    }

    void paint(QPainter* painter) override {
        constexpr int kFullTurn = 360 * 16;
        // Half of the pen falls outside the path, so a thickness of 8 needs an inset of 5, one
        // unit being spare.
        const double inset = thickness() / 2 + 1;
        const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
        painter->setPen(QPen(QColor(255, 255, 255, 41), thickness()));
        painter->drawEllipse(circle);
        // Written as a negation so that NaN also stops here.
        if (!(value() > 0)) return;
        painter->setPen(QPen(color(), thickness(), Qt::SolidLine, Qt::RoundCap));
        // Angles are sixteenths of a degree, anticlockwise from three o'clock. A value of 0.25
        // runs from 1440, the top, by -1440.
        painter->drawArc(circle, kFullTurn / 4, -qRound(std::min(value(), 1.0) * kFullTurn));
    }
};
