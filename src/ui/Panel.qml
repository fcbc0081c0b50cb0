import QtQuick

// The raised, gold-edged ground of popups and forms.
NinePatch {
    art: "ui/panel"
    corner: 56
    margin: 24
}
