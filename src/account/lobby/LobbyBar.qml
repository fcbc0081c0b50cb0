import QtQuick
import Vantorell.Ui

// The ground of the header or the footer, carried past the stage's edges on a wide window. The drawn bar lies over
// its middle; its gold rule fades to the tenth that continues here.
Rectangle {
    id: bar

    required property real overhang
    required property color topColor
    required property color bottomColor
    // Where the rule lies, from the bar's top.
    required property int ruleY

    x: -overhang
    width: parent.width + 2 * overhang
    visible: overhang > 0
    gradient: Gradient {
        GradientStop { position: 0; color: bar.topColor }
        GradientStop { position: 1; color: bar.bottomColor }
    }

    Rectangle { y: bar.ruleY; width: parent.width; height: 2; color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.1) }
}
