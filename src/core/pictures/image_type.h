#pragma once

#include <QImage>

#include <QtQml/qqmlregistration.h>

// Lets the QML tools know the type of the controllers' picture properties.
struct ImageType {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};
