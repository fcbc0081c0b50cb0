import QtQuick
import Vantorell.Ui

Field { width: parent.width }
