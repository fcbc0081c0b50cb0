#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include "live/common/table_coins.h"

// Draws a table's coins in one batch. It finds their spots among the items of its parent, by object name.
class CoinLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    INPUT(TableCoins*, coins)
    INPUT(double, coinSize, 46)

public:
    explicit CoinLayer(QQuickItem* parent = nullptr);

private:
    struct Quad {
        QPointF centre;
        double size;
        double angle;
        int chip;
    };

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    QRectF AnchorRect(const QString& name);

    QHash<QString, QPointer<QQuickItem>> anchors_;
    std::vector<Quad> quads_;
};
