import QtQuick
import Vantorell.CardRoom
import Vantorell.TeenPatti
import Vantorell.Ui

TableListScene {
    id: scene

    required property TeenPattiGetTable controller

    tables: controller
    title: "Teen Patti"
    art: "teenpatti/poster"
    blurb: "Three cards each. Play blind or seen; the best hand takes the pot."

    Button { objectName: "refresh"; text: "Refresh"; icon: "arrows-clockwise-bold"; onTapped: scene.controller.OnTeenPattiClick() }
}
