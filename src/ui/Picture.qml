import QtQuick

// A picture of art/sheets/, named "sheet/picture", at the size that it was drawn for.
Image {
    property string art

    source: art ? `qrc:/art/${art}.png` : ""
    width: implicitWidth / Theme.artScale
    height: implicitHeight / Theme.artScale
}
