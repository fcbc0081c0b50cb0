pragma ComponentBehavior: Bound
import QtQuick

// A row of equal tabs, lit under the pointer, named "<objectName>-0", "<objectName>-1", ...
Plate {
    id: tabs

    property list<string> titles
    property int current: 0

    signal picked(int index)

    implicitHeight: Theme.touchSize
    color: Theme.well

    Row {
        Repeater {
            model: tabs.titles.length

            Tappable {
                id: tab

                required property int index
                readonly property bool selected: index === tabs.current

                objectName: `${tabs.objectName}-${index}`
                width: tabs.width / tabs.titles.length
                height: tabs.height
                onTapped: tabs.picked(index)

                HoverHandler { id: hover }
                Rectangle { anchors { fill: parent; margins: 4 } visible: hover.hovered && !tab.selected; radius: 12; color: "#2EFFF6D2" }
                NinePatch { anchors { fill: parent; margins: 4 } visible: tab.selected; art: "ui/button-gold"; margin: 8 }
                Label {
                    anchors { fill: parent; margins: 8; bottomMargin: 11 }
                    horizontalAlignment: Text.AlignHCenter
                    text: tabs.titles[tab.index]
                    size: 20
                    heavy: true
                    color: tab.selected ? Theme.ink : hover.hovered ? Theme.text : Theme.muted
                }
            }
        }
    }
}
