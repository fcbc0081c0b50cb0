import QtQuick

// A dark ground with a fine gold edge, for rows, name tags and read-outs.
Rectangle {
    radius: 16
    color: Theme.plate
    border { width: 1; color: Theme.edge }
}
