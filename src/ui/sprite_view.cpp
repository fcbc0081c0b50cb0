/*
 * Paints a picture centred in the item, either covering it or fitted inside it. Each change of an
 * input asks for a repaint, which scales the picture again to the texture's resolution.
 */
#include "ui/sprite_view.h"

#include <QPainter>

SpriteView::SpriteView(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &SpriteView::imageChanged, this, [this] { empty = image().isNull(); });
    for (const auto changed :
         {&SpriteView::imageChanged, &SpriteView::radiusChanged, &SpriteView::cropChanged}) {
        connect(this, changed, this, &SpriteView::Repaint);
    }
}

void SpriteView::paint(QPainter* painter) {
    if (empty()) return;
    // Scaled beforehand: a brush only blends neighbouring pixels, which makes a large photograph grainy.
    const QImage fitted =
        image().scaled(textureSize(), crop() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
    // Back from texture pixels to item units: 300 pixels span 200 units.
    QRectF place({}, QSizeF(fitted.size()) / kArtScale);
    place.moveCenter(boundingRect().center());

    QBrush brush(fitted);
    brush.setTransform(QTransform::fromTranslate(place.x(), place.y()).scale(1 / kArtScale, 1 / kArtScale));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // The intersection trims what a cropped picture has beyond the item, so the rounded corners
    // fall on the visible edge.
    painter->drawRoundedRect(place & boundingRect(), radius(), radius());
}
