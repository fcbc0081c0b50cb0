import QtQuick
import Vantorell.Ui

// A read-out beside the reels; the children are its figure.
Panel {
    id: meter

    property string caption
    default property alias figure: well.data

    width: 160
    height: 136

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 16; text: meter.caption; color: Theme.muted }
    Item { id: well; x: 14; y: 44; width: meter.width - 28; height: 76 }
}
