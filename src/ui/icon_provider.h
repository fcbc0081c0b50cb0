#pragma once

#include <QQuickImageProvider>

// Serves image://icon/NAME/COLOUR: the white mask of art/sheets/icons.js in an ARGB colour, or in "gold".
class IconProvider final : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
