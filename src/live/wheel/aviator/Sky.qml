pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Aviator
import Vantorell.Ui

// The graph that the plane climbs, with the multiplier over it.
Item {
    id: sky

    required property AviatorFlight flight

    readonly property bool waiting: flight.phase === AviatorFlight.Waiting
    readonly property bool blasted: flight.phase === AviatorFlight.Blasted
    readonly property point origin: Qt.point(40, height - 36)
    // The plane crosses the graph in its first seconds and then rides the air near the top.
    readonly property real climb: 1 - Math.exp(-flight.elapsed / 2.4)
    readonly property real swell: Math.sin(flight.elapsed * 1.3) * climb * climb
    readonly property point tip: Qt.point(origin.x + 700 * climb + 14 * swell, origin.y - 272 * climb ** 1.6 + 16 * swell)
    readonly property real scrolled: flight.elapsed * 46

    width: 900
    height: 400

    Picture { anchors.centerIn: parent; art: "aviator/sky" }
    Item {
        anchors { fill: parent; margins: 6 }
        clip: true

        Row {
            x: -(sky.flight.scenery * 6345) % 900
            y: 20

            Picture { art: "aviator/clouds" }
            Picture { art: "aviator/clouds" }
        }
    }
    Item {
        x: sky.origin.x
        y: sky.origin.y + 12
        width: 836
        height: 8
        clip: true

        Row {
            x: -sky.scrolled % 76
            spacing: 70

            Repeater { model: 12; Rectangle { width: 6; height: 6; radius: 3; color: Theme.text } }
        }
    }
    Item {
        x: sky.origin.x - 19
        y: 24
        width: 8
        height: sky.origin.y - y
        clip: true

        Column {
            y: sky.scrolled % 76 - 76
            spacing: 70

            Repeater { model: 6; Rectangle { width: 6; height: 6; radius: 3; color: Theme.gold } }
        }
    }

    Picture {
        x: sky.origin.x
        y: sky.tip.y
        width: sky.tip.x - x
        height: sky.origin.y - y
        visible: !sky.waiting
        opacity: sky.blasted ? 1 - 0.7 * sky.flight.blast : 1
        art: "aviator/trail"
    }
    Picture {
        x: sky.tip.x - 14 * sky.climb
        y: sky.tip.y - 58 - 34 * (1 - sky.climb) ** 3
        transformOrigin: Item.Left
        rotation: -14 * sky.climb
        visible: !sky.blasted
        art: "aviator/plane"
    }
    Picture {
        objectName: "blast"
        x: sky.tip.x + 44 - width / 2
        y: sky.tip.y - 14 - height / 2
        visible: sky.blasted
        scale: 0.25 + 0.6 * (1 - (1 - sky.flight.blast) ** 9)
        rotation: 24 * sky.flight.blast
        opacity: 1 - sky.flight.blast ** 3
        art: "aviator/blast"
    }

    Item {
        x: sky.width / 2 - 50
        y: 128
        visible: !sky.waiting

        Title { anchors.horizontalCenter: parent.horizontalCenter; y: -88; visible: sky.blasted; text: "Crashed"; size: 34 }
        Label {
            objectName: "multiplier"
            anchors.centerIn: parent
            text: `${sky.flight.multiplier.toFixed(2)}x`
            size: 96
            heavy: true
            style: Text.Raised
            styleColor: Theme.night
            color: sky.blasted ? "#FF6B7E" : Theme.text
        }
    }
    Column {
        objectName: "waiting"
        anchors { centerIn: parent; verticalCenterOffset: -24 }
        visible: sky.waiting
        spacing: 18

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 132
            height: 132
            radius: 66
            color: Theme.night

            Ring { anchors.fill: parent; thickness: 10; value: sky.flight.countdown / 10 }
            Icon { anchors.centerIn: parent; visible: sky.flight.countdown === 0; name: "clock-counter-clockwise-bold"; size: 56 }
            Label { objectName: "countdown"; anchors.centerIn: parent; text: sky.flight.countdown || ""; size: 60; heavy: true }
        }
        Title { text: "Waiting for the next round"; size: 30 }
    }
}
