import QtQuick
import QtQuick.Layouts
import Tarvino

// The column titles of the date table and a row of units with the select-all box.
Column {
    id: header

    required property var table

    signal rightClicked

    function title(column) {
        switch (column) {
        case "number": return bindTr("DateRangeTable", "Nr.")
        case "type": return bindTr("DateRangeTable", "Typ")
        case "start": return bindTr("DateRangeTable", "Start")
        case "end": return bindTr("DateRangeTable", "Ende")
        case "duration": return bindTr("DateRangeTable", "Dauer")
        case "repeat": return bindTr("DateRangeTable", "Wiederholung")
        default: return bindTr("DateRangeTable", "Hinweis / Fehler")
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
                height: DateTableMetrics.headerTitleHeight
                spacing: 0
                // The columns stay the same items whatever the table shows: a title made anew
                // while the row lays itself out would leave the row with a deleted item.
                Repeater {
                    model: ["number", "type", "start", "end", "duration", "repeat", "error"]
                    TableCenteredText {
                        required property string modelData
                        visible: modelData !== "repeat" || header.table.hasExtendedDateRanges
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
                height: DateTableMetrics.headerUnitHeight
                spacing: 0
                Item {
                    Layout.preferredWidth: header.table.columns.number
                    Layout.fillHeight: true
                    DefaultCheckBox {
                        id: selectAll
                        objectName: "selectAllDateRanges"
                        anchors.centerIn: parent
                        visible: header.table.dateRangeCount > 0
                        checkable: false
                        checked: header.table.undoModel ? header.table.undoModel.isAllSelected : false
                        onClicked: header.table.undoModel.isAllSelected = !checked
                        DefaultToolTip {
                            visible: selectAll.hovered
                            delay: 1000
                            timeout: 5000
                            text: selectAll.checked ? bindTr("DateRangeTable", "Auswahl löschen")
                                                    : bindTr("DateRangeTable", "Alle auswählen")
                        }
                    }
                }
                Item { Layout.preferredWidth: header.table.columns.type }
                Repeater {
                    model: ["start", "end"]
                    Row {
                        required property string modelData
                        Layout.preferredWidth: header.table.columns[modelData]
                        TableCenteredText {
                            width: DateTableMetrics.dateWidth + Metrics.halfMargin
                            font.pixelSize: Metrics.fontSize.small
                            text: bindTr("DateRangeTable", "Datum")
                        }
                        TableCenteredText {
                            width: DateTableMetrics.timeWidth + Metrics.halfMargin
                            font.pixelSize: Metrics.fontSize.small
                            text: bindTr("DateRangeTable", "hh:mm")
                        }
                    }
                }
                TableCenteredText {
                    Layout.preferredWidth: header.table.columns.duration
                    font.pixelSize: Metrics.fontSize.small
                    text: bindTr("DateRangeTable", "Tage Stunden")
                }
                TableCenteredText {
                    visible: header.table.hasExtendedDateRanges
                    Layout.preferredWidth: header.table.columns.repeat
                    font.pixelSize: Metrics.fontSize.small
                    text: bindTr("DateRangeTable", "Nach ... Tagen")
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
