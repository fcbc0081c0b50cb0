import QtQuick
import Vantorell.Core

// The panel of a GuiController's window, where and as large as its fader has it.
Panel {
    id: panel

    required property GuiFader_v2 fader

    x: (parent.width - width) / 2 + fader.offset.x
    y: (parent.height - height) / 2 + fader.offset.y
    width: fader.panelSize.width
    height: fader.panelSize.height
    transform: Scale {
        origin { x: panel.width * panel.fader.pivot.x; y: panel.height * panel.fader.pivot.y }
        xScale: panel.fader.stretch.x
        yScale: panel.fader.stretch.y
    }
}
