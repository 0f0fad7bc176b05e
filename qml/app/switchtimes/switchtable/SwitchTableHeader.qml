import QtQuick
import QtQuick.Layouts
import Tarvino

// The column titles of the switch table and a row of units with the select-all box.
Column {
    id: header

    required property var table

    signal rightClicked

    function title(column) {
        switch (column) {
        case "number": return bindTr("SwitchTimeTable", "Nr.")
        case "type": return bindTr("SwitchTimeTable", "Typ")
        case "state": return bindTr("SwitchTimeTable", "Status")
        case "time": return table.fixedLayout ? bindTr("SwitchTimeTable", "Start") : bindTr("SwitchTimeTable", "Zeit")
        case "weekday": return table.fixedLayout ? bindTr("SwitchTimeTable", "Ende") : bindTr("SwitchTimeTable", "Wochentag")
        case "pulse": return bindTr("SwitchTimeTable", "Impuls")
        case "cycle": return bindTr("SwitchTimeTable", "Zyklus")
        default: return bindTr("SwitchTimeTable", "Hinweis / Fehler")
        }
    }

    MouseArea {
        width: header.width
        height: titles.height + units.height
        acceptedButtons: Qt.RightButton
        onClicked: header.rightClicked()

        // As wide as the rows, so that a right-to-left table starts its columns on the same edge.
        Column {
            width: parent.width
            RowLayout {
                id: titles
                width: parent.width
                height: SwitchTableMetrics.headerTitleHeight
                spacing: 0
                // The columns stay the same items whatever the table shows: a title made anew
                // while the row lays itself out would leave the row with a deleted item.
                Repeater {
                    model: ["number", "type", "state", "time", "weekday", "pulse", "cycle", "error"]
                    TableCenteredText {
                        required property string modelData
                        visible: (modelData !== "pulse" || header.table.hasImpuls)
                                 && (modelData !== "cycle" || header.table.hasZyclus)
                        Layout.preferredWidth: header.table.columns[modelData]
                        Layout.fillHeight: true
                        font.styleName: Fonts.bold
                        text: header.title(modelData)
                    }
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                id: units
                width: parent.width
                // Two lines of units.
                height: 2 * SwitchTableMetrics.headerUnitHeight - Metrics.margin
                spacing: 0
                Item {
                    Layout.preferredWidth: header.table.columns.number
                    Layout.fillHeight: true
                    DefaultCheckBox {
                        id: selectAll
                        objectName: "selectAllBox"
                        anchors.centerIn: parent
                        visible: header.table.switchCount > 0
                        checkable: false
                        checked: header.table.undoModel ? header.table.undoModel.isAllSelected : false
                        onClicked: header.table.undoModel.isAllSelected = !checked
                        DefaultToolTip {
                            visible: selectAll.hovered
                            delay: 1000
                            timeout: 5000
                            text: selectAll.checked ? bindTr("SwitchTimeTable", "Auswahl löschen")
                                                    : bindTr("SwitchTimeTable", "Alle auswählen")
                        }
                    }
                }
                Item { Layout.preferredWidth: header.table.columns.type + header.table.columns.state }
                TableCenteredText {
                    Layout.preferredWidth: header.table.columns.time
                    font.pixelSize: Metrics.fontSize.small
                    text: header.table.fixedLayout ? "" : bindTr("SwitchTimeTable", "hh:mm:ss")
                }
                Item { Layout.preferredWidth: header.table.columns.weekday }
                TableCenteredText {
                    visible: header.table.hasImpuls
                    Layout.preferredWidth: header.table.columns.pulse
                    font.pixelSize: Metrics.fontSize.small
                    text: bindTr("SwitchTimeTable", "Dauer bis\nmm:ss")
                }
                Row {
                    visible: header.table.hasZyclus
                    Layout.preferredWidth: header.table.columns.cycle
                    TableCenteredText {
                        width: header.table.columns.cycle / 2
                        font.pixelSize: Metrics.fontSize.small
                        text: bindTr("SwitchTimeTable", "Puls\nhh:mm:ss")
                    }
                    TableCenteredText {
                        width: header.table.columns.cycle / 2
                        font.pixelSize: Metrics.fontSize.small
                        text: bindTr("SwitchTimeTable", "Pause\nhh:mm:ss")
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
