/*
 * Turns one mask picture into an icon of whatever tint the id asks for: load, scale, then flood
 * with colour.
 */
#include "ui/icon_provider.h"

#include <QPainter>

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage icon(":/art/icons/" + id.section('/', 0, 0) + ".png");
    if (icon.isNull()) return icon;
    if (!requestedSize.isEmpty())
        icon = icon.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    icon.convertTo(QImage::Format_ARGB32_Premultiplied);
    *size = icon.size();

    QLinearGradient gold(0, 0, 0, icon.height());
    gold.setStops({{0.1, QColor("#FFF6D2")}, {0.45, QColor("#F3CF7A")}, {0.9, QColor("#D39B35")}});
    const QString colour = id.section('/', 1);

    QPainter painter(&icon);
    // SourceIn takes the colour from the fill and the alpha from the mask, so soft edges survive.
    // It needs the alpha channel that the conversion above provides.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(icon.rect(), colour == "gold" ? QBrush(gold) : QBrush(QColor('#' + colour)));
    painter.end();
    return icon;
}
