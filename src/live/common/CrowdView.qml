pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Live
import Vantorell.Ui

// Three seats down each side, and the online crowd in the corner.
Item {
    id: view

    required property Crowd crowd

    anchors.fill: parent

    Repeater {
        model: view.crowd.seats

        Seat {
            id: seat

            required property int index
            required property string botName
            required property string botCoin
            required property var profileImage

            x: index < 3 ? 28 : 1140
            y: 150 + (index % 3) * 140
            dimmed: !view.crowd.seated
            image: profileImage
            name: view.crowd.seated ? botName : ""
            detail: botCoin ? `₹${botCoin}` : ""

            Item { objectName: `seat-${seat.index}`; x: 20; width: 72; height: 72 }
        }
    }
    Plate {
        objectName: "online"
        x: 1200
        y: 640
        width: 64
        height: 64
        radius: 32

        Picture { anchors.centerIn: parent; art: view.crowd.onlineuser.frame }
        Icon { anchors.centerIn: parent; name: "users-three-fill"; size: 34 }
    }
}
