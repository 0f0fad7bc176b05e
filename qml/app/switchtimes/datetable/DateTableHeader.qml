import QtQuick
import QtQuick.Layouts
import Tarvino

// The column titles of the date table and a row of units with the select-all box.
Column {
    id: header

    required property var table
    readonly property var titleTexts: [bindTr("DateRangeTable", "Nr."), bindTr("DateRangeTable", "Typ"),
                                       bindTr("DateRangeTable", "Start"), bindTr("DateRangeTable", "Ende"),
                                       bindTr("DateRangeTable", "Dauer"), bindTr("DateRangeTable", "Wiederholung"),
                                       bindTr("DateRangeTable", "Hinweis / Fehler")]
    readonly property var titleWidths: [table.columns.number, table.columns.type, table.columns.start,
                                        table.columns.end, table.columns.duration, table.columns.repeat,
                                        table.columns.error]
    // The column shown only with extended date ranges.
    readonly property int repeatColumn: 5

    signal rightClicked

    // It stands over the rows that scroll under it: it hides them and takes their presses.
    z: 2

    MouseArea {
        width: header.width
        height: titles.height + units.height
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                header.rightClicked()
        }

        Rectangle {
            anchors.fill: parent
            color: Colors.white
        }

        // As wide as the rows, so that a right-to-left table starts its columns on the same edge.
        Column {
            width: parent.width
            RowLayout {
                id: titles
                width: parent.width
                height: DateTableMetrics.headerTitleHeight
                spacing: 0
                // The titles stay while the table follows another program: a layout must not
                // lose items it is placing.
                Repeater {
                    model: header.titleTexts.length
                    TableCenteredText {
                        required property int index
                        visible: index !== header.repeatColumn || header.table.hasExtendedDateRanges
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
                // The start and the end, as wide as each other.
                Repeater {
                    model: 2
                    Row {
                        Layout.preferredWidth: header.table.columns.start
                        TableCenteredText {
                            width: header.table.dayWidth + Metrics.halfMargin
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
