/*
 * Builds the lettering as a path when the text or size changes, then fills that path twice on each
 * paint, first as a dark shadow and then in gold.
 */
#include "ui/title.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

Title::Title(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &Title::textChanged, this, &Title::Shape);
    connect(this, &Title::sizeChanged, this, &Title::Shape);
    connect(this, &Title::centredChanged, this, &Title::Repaint);
}

void Title::Shape() {
    QFont font(QStringList{"Cinzel", "Lato"});  // Cinzel has no rupee sign.
    font.setWeight(QFont::Black);
    font.setPixelSize(size());
    font.setHintingPreference(QFont::PreferNoHinting);

    letters_ = {};
    // Winding fill keeps overlapping outlines within a glyph solid, where the default odd-even
    // rule would leave holes.
    letters_.setFillRule(Qt::WindingFill);
    letters_.addText(1, size() * 0.92, font, text());
    setImplicitSize(std::ceil(letters_.boundingRect().right() + 2), std::ceil(size() * 1.25));
    // Asked for outright, since new text may leave the implicit size unchanged.
    update();
}

void Title::paint(QPainter* painter) {
    // Never above 1: a title that asks for 300 and gets 150 is halved, while spare width does not
    // enlarge it.
    const double fit = std::min(1.0, width() / implicitWidth());
    painter->translate(centred() ? (width() - implicitWidth() * fit) / 2 : 0,
                       (height() - implicitHeight() * fit) / 2);
    painter->scale(fit, fit);

    QLinearGradient gold(0, size() * 0.22, 0, size() * 0.92);
    gold.setStops({{0, QColor("#FFFBE6")}, {0.5, QColor("#F7D98A")}, {1, QColor("#DDA53F")}});
    painter->fillPath(letters_.translated(0, std::max(1.5, size() / 18.0)), QColor("#1A0C02"));
    painter->fillPath(letters_, gold);
}
