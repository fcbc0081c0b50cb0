import QtQuick
import Vantorell.Ui

// The heading of a group of controls.
Label { heavy: true; color: Theme.gold }
