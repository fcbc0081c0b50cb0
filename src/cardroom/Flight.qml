import QtQuick

// Carries its children, which are centred on it, from one point to another. They show only on the way.
Item {
    id: flight

    property int duration: 500
    property point from
    property point to
    property real progress

    function fly(start: point, end: point) {
        from = start
        to = end
        motion.restart()
    }

    x: from.x + (to.x - from.x) * progress
    y: from.y + (to.y - from.y) * progress
    visible: motion.running

    NumberAnimation { id: motion; target: flight; property: "progress"; from: 0; to: 1; duration: flight.duration }
}
