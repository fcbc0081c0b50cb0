/*
 * Draws the coins of a table as one textured mesh, so that their number does not add draw calls. A
 * move of the coins schedules a polish, where updatePolish turns each coin into a centre, size,
 * angle and chip index. That asks for a repaint, and updatePaintNode makes triangles from these
 * quads. Items are looked up and mapped only in the polish step, on the GUI thread; the paint step
 * needs nothing but the finished quads.
 */
#include "live/common/coin_layer.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QtMath>

#include "live/common/chip_rail.h"

namespace {

// The coins side by side, in the order of the chips.
QImage CoinStrip() {
    QImage strip;
    QPainter painter;
    int x = 0;
    for (const int value : kChipValues) {
        const QImage coin(QString(":/art/ui/coin-%1.png").arg(value));
        // The strip is sized by the first coin, and the painter can begin only once that image
        // exists. The other coins must be as large, since the texture is later split into equal
        // parts.
        if (strip.isNull()) {
            strip = QImage(coin.width() * int(kChipValues.size()), coin.height(),
                           QImage::Format_ARGB32_Premultiplied);
            strip.fill(Qt::transparent);
            painter.begin(&strip);
        }
        // Draws at the old x and moves x on by the width of this coin.
        painter.drawImage(std::exchange(x, x + coin.width()), 0, coin);
    }
    painter.end();
    return strip;
}

// Owns the texture, geometry and material together, since the material and the base node hold only
// plain pointers to them.
class CoinNode final : public QSGGeometryNode {
public:
    explicit CoinNode(QQuickWindow& window) : texture_(window.createTextureFromImage(CoinStrip())) {
        geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
        material_.setTexture(texture_.get());
        material_.setFiltering(QSGTexture::Linear);
        material_.setFlag(QSGMaterial::Blending);
        setGeometry(&geometry_);
        setMaterial(&material_);
    }

private:
    std::unique_ptr<QSGTexture> texture_;
    QSGGeometry geometry_{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    QSGTextureMaterial material_;
};

// findChild would miss what repeaters and loaders make.
QQuickItem* FindItem(QQuickItem& root, const QString& name) {
    if (root.objectName() == name) return &root;
    for (QQuickItem* child : root.childItems()) {
        if (QQuickItem* found = FindItem(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

CoinLayer::CoinLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &CoinLayer::coinsChanged, this, [this] {
        if (coins()) connect(coins(), &TableCoins::moved, this, &QQuickItem::polish);
    });
}

// Finds each anchor once and remembers it. An item that is destroyed nulls its QPointer, so the
// next call searches again. A name that is not found falls back to the layer itself, which is
// remembered too, so the warning is not repeated on every polish.
QRectF CoinLayer::AnchorRect(const QString& name) {
    QPointer<QQuickItem>& anchor = anchors_[name];
    if (!anchor) anchor = FindItem(*parentItem(), name);
    if (!anchor) {
        LogWarning("The table has no coin anchor " + name);
        anchor = this;
    }
    return mapRectFromItem(anchor, anchor->boundingRect());
}

void CoinLayer::updatePolish() {
    QHash<QString, QRectF> rects;
    // Maps each anchor once per pass, however many coins share it. The spot's offset is a fraction
    // of the anchor's size: (0.5, 0.5) is its middle.
    const auto place = [&](const Spot& spot) {
        auto rect = rects.find(spot.anchor);
        if (rect == rects.end()) rect = rects.insert(spot.anchor, AnchorRect(spot.anchor));
        return rect->topLeft() + QPointF(rect->width() * spot.within.x(), rect->height() * spot.within.y());
    };

    quads_.clear();
    for (const TableCoins::Coin& coin : coins()->Coins()) {
        QPointF centre = place(coin.from);
        // A coin on its way lies on the straight line to its next stop: at progress 0.25 it has
        // covered a quarter of it.
        if (!coin.way.empty()) centre += (place(coin.way.front().to) - centre) * coin.progress;
        const auto chip = std::ranges::find(kChipValues, coin.value) - kChipValues.begin();
        quads_.push_back({centre, coinSize() * coin.size, coin.angle, int(chip)});
    }
    update();
}

QSGNode* CoinLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Two triangles for each coin, as fractions of its square.
    static constexpr QPointF kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};

    auto* node = old ? static_cast<CoinNode*>(old) : new CoinNode(*window());
    node->geometry()->allocate(int(quads_.size() * std::size(kCorners)));
    QSGGeometry::TexturedPoint2D* vertex = node->geometry()->vertexDataAsTexturedPoint2D();
    for (const Quad& quad : quads_) {
        const double angle = qDegreesToRadians(quad.angle);
        // The two edges of the turned square; down is across turned by a quarter, so the coin
        // keeps its shape at any angle.
        const QPointF across = QPointF(std::cos(angle), std::sin(angle)) * quad.size;
        const QPointF down(-across.y(), across.x());
        for (const QPointF& corner : kCorners) {
            const QPointF at = quad.centre + across * (corner.x() - 0.5) + down * (corner.y() - 0.5);
            (vertex++)->set(at.x(), at.y(), (quad.chip + corner.x()) / kChipValues.size(), corner.y());
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
