import QtQuick

// An icon of art/sheets/icons.js, gilded unless it is given a colour.
Image {
    id: icon

    property string name
    property int size: 28
    property color color: "transparent"

    width: size
    height: size
    sourceSize { width: icon.size * 2; height: icon.size * 2 }
    source: name ? `image://icon/${name}/${color.a > 0 ? color.toString().slice(1) : "gold"}` : ""
}
