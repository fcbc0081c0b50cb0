#pragma once

#include <QImage>

// The text as an upright QR code of error-correction level Q, inside its quiet zone. Throws Failure if no
// code holds that much.
QImage QrCodePicture(const QString& text, int pixelsPerModule);
