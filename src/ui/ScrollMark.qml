import QtQuick

// Where the shown part of a view lies in all of it, along the view's right edge, while not all of it fits.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: view.visibleArea.yPosition * (view.height - height) / Math.max(1 - view.visibleArea.heightRatio, 0.001)
    width: 4
    height: Math.max(32, view.visibleArea.heightRatio * view.height)
    radius: 2
    color: Theme.edge
    visible: view.contentHeight > view.height
}
