/*
 * Encodes text as a QR matrix, paints it one pixel per module with a light border, and then
 * enlarges the picture.
 */
#include "wallet/qr_code_helper.h"

#include <qrcodegen/qrcodegen.hpp>

#include "engine/task.h"

using qrcodegen::QrCode;

namespace {

// In modules. The QR standard asks for a light margin of four on each side.
constexpr int kQuietZone = 4;

QrCode MatrixOf(const QString& text) try {
    constexpr int kBestMask = -1;
    constexpr bool kRaiseLevel = false;
    // With kRaiseLevel false the level stays at QUARTILE, even where a higher one would fit the
    // same version.
    return QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(text.toUtf8().constData()),
                                  QrCode::Ecc::QUARTILE, QrCode::MIN_VERSION, QrCode::MAX_VERSION, kBestMask,
                                  kRaiseLevel);
} catch (const qrcodegen::data_too_long&) {
    throw Failure("The text is too long for a QR code");
}

}  // namespace

QImage QrCodePicture(const QString& text, int pixelsPerModule) {
    const QrCode matrix = MatrixOf(text);
    // The smallest code has 21 modules a side, so side is 21 + 8 = 29, and 10 pixels per module
    // give a picture of 290 by 290.
    const int side = matrix.getSize() + 2 * kQuietZone;
    QImage modules(side, side, QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Outside its bounds the matrix reads as light.
            modules.setPixelColor(x, y,
                                  matrix.getModule(x - kQuietZone, y - kQuietZone) ? Qt::black : Qt::white);
        }
    }
    // Qt scales without smoothing by default, which keeps the edges of the modules sharp.
    return modules.scaled(side * pixelsPerModule, side * pixelsPerModule);
}
