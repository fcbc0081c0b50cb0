import QtQuick
import Vantorell.Rummy
import Vantorell.Ui

// The choice between tables of two players and of six.
Tabs {
    id: tabs

    required property RummyTableList tables

    objectName: "players"
    titles: tables.seatTabs
    current: tables.seatTab
    onPicked: index => tabs.tables.ChooseSeats(index)
}
