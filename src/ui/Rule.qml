import QtQuick

// A gold line that fades at both ends.
Rectangle {
    height: 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#10F3CF7A" }
        GradientStop { position: 0.5; color: "#DDF3CF7A" }
        GradientStop { position: 1; color: "#10F3CF7A" }
    }
}
