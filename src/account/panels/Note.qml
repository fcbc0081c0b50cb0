import QtQuick
import Vantorell.Ui

// A sentence of explanation.
Label { width: parent.width; size: Theme.captionSize; color: Theme.muted; wrapMode: Text.Wrap; lineHeight: 1.15 }
