import QtQuick
import Vantorell.Ui

// Tabs, named "tab-0", "tab-1", ..., over the page that is current. The children are the pages' components.
Item {
    id: tabbed

    property alias titles: tabs.titles
    property alias current: tabs.current
    default property list<Component> pages

    signal picked(int index)

    children: [
        Tabs { id: tabs; objectName: "tab"; width: tabbed.width; onPicked: index => tabbed.picked(index) },
        Lazy {
            anchors { fill: parent; topMargin: tabs.height + 16 }
            focus: true
            sourceComponent: tabbed.pages[tabs.current]
        }
    ]
}
