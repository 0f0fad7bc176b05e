import QtQuick
import QtQuick.Layouts
import Tarvino

// The column titles of the switch table and a row of units with the select-all box.
Column {
    id: header

    required property var table
    readonly property var titleTexts: [bindTr("SwitchTimeTable", "Nr."), bindTr("SwitchTimeTable", "Typ"),
                                       bindTr("SwitchTimeTable", "Status"),
                                       table.fixedLayout ? bindTr("SwitchTimeTable", "Start") : bindTr("SwitchTimeTable", "Zeit"),
                                       table.fixedLayout ? bindTr("SwitchTimeTable", "Ende") : bindTr("SwitchTimeTable", "Wochentag"),
                                       bindTr("SwitchTimeTable", "Impuls"), bindTr("SwitchTimeTable", "Zyklus"),
                                       bindTr("SwitchTimeTable", "Hinweis / Fehler")]
    readonly property var titleWidths: [table.columns.number, table.columns.type, table.columns.state,
                                        table.columns.time, table.columns.weekday, table.columns.pulse,
                                        table.columns.cycle, table.columns.error]
    readonly property var titleShown: [true, true, true, true, true, table.hasImpuls, table.hasZyclus, true]

    signal rightClicked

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
                // The titles stay while the table follows another program: a layout must not
                // lose items it is placing.
                Repeater {
                    model: header.titleTexts.length
                    TableCenteredText {
                        required property int index
                        visible: header.titleShown[index]
                        Layout.preferredWidth: header.titleWidths[index]
                        Layout.fillHeight: true
                        font.styleName: Fonts.bold
                        text: header.titleTexts[index]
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
