import QtQuick
import Tarvino

// The date ranges of an extra program as an editable table: a row per range in list order, the
// header with the select-all box and the footer that adds ranges. Its list model is the undo
// model of the Bearbeiten menu; the context menu serves that menu too.
Item {
    id: root

    required property var epViewController
    readonly property var undoModel: epViewController ? epViewController.dateRanges : null
    readonly property alias localContextMenu: contextMenu
    readonly property int dateRangeCount: epViewController ? epViewController.dateRangeCount : 0
    readonly property bool hasExtendedDateRanges: epViewController ? epViewController.hasExtendedDateRanges : false
    // A start or end: its date, or its day before or after the feast, and its time.
    readonly property real dayWidth: Math.max(DateTableMetrics.dateWidth, offsetMeasure.boxWidth)
    // The boxes of a week rule, which spans the start and end columns with its time.
    readonly property var weekRuleBoxes: [weekNumberMeasure.boxWidth, weekDayMeasure.boxWidth, frequencyMeasure.boxWidth]
    readonly property real weekRuleBoxesWidth: weekRuleBoxes[0] + weekRuleBoxes[1] + weekRuleBoxes[2]
    readonly property real pointWidth: Math.max(dayWidth + DateTableMetrics.timeWidth + 3 * Metrics.halfMargin,
                                                (weekRuleBoxesWidth + DateTableMetrics.timeWidth + 5 * Metrics.halfMargin) / 2)
    readonly property var columns: ({
        number: DateTableMetrics.numberWidth,
        type: Math.max(DateTableMetrics.typeWidth, typeMeasure.boxWidth + 2 * Metrics.halfMargin),
        start: pointWidth,
        end: pointWidth,
        duration: DateTableMetrics.durationWidth,
        repeat: DateTableMetrics.repeatWidth,
        error: DateTableMetrics.errorWidth
    })
    // The columns side by side; narrower windows scroll the table sideways.
    readonly property real tableWidth: columns.number + columns.type + columns.start + columns.end + columns.duration
                                       + (hasExtendedDateRanges ? columns.repeat : 0) + columns.error
    // The row a Shift-click extends from.
    property int lastClicked: -1
    property bool canPaste: false

    function updateCanPaste() {
        canPaste = epViewController ? epViewController.canPaste() : false
    }
    function write(row, role, value) {
        undoModel.setData(undoModel.index(row, 0), value, role)
    }
    function isSelected(row) {
        return undoModel.data(undoModel.index(row, 0), DateRangeListModel.SelectedRole)
    }
    function selectOnly(row) {
        undoModel.clearSelection()
        write(row, DateRangeListModel.SelectedRole, true)
    }
    function selectRow(row, mouse) {
        if (mouse.button === Qt.RightButton) {
            if (undoModel.selectionCount < 2)
                selectOnly(row)
            openContextMenu()
        } else if ((mouse.modifiers & Qt.ShiftModifier) && lastClicked >= 0) {
            undoModel.selectRange(lastClicked, row)
        } else if (mouse.modifiers & Qt.ControlModifier) {
            write(row, DateRangeListModel.SelectedRole, !isSelected(row))
        } else {
            const several = undoModel.selectionCount > 1
            const wasSelected = isSelected(row)
            undoModel.clearSelection()
            if (several || !wasSelected)
                write(row, DateRangeListModel.SelectedRole, true)
        }
        if (undoModel.selectionCount > 0)
            lastClicked = row
    }
    function openContextMenu() {
        updateCanPaste()
        contextMenu.popup()
    }

    Component.onCompleted: updateCanPaste()
    onEpViewControllerChanged: updateCanPaste()
    Connections {
        target: root.epViewController
        function onHasCopyChanged() { root.updateCanPaste() }
        function onHasClipboardDataChanged() { root.updateCanPaste() }
        function onUnsupportedDateRanges() { unsupportedPopup.open() }
    }
    Connections {
        target: root.undoModel
        function onSelectionChanged() {
            if (root.undoModel.selectionCount === 0)
                root.lastClicked = -1
        }
    }

    // A click beside the rows clears the selection.
    MouseArea {
        anchors.fill: parent
        enabled: root.undoModel ? root.undoModel.selectionCount > 0 : false
        onClicked: root.undoModel.clearSelection()
    }

    // The longest entries of the boxes of a row, for their columns.
    TableColumnMeasure {
        id: typeMeasure
        model: DateRangeProvider.dateRangeTypes(true).map(entry => entry.text)
    }
    TableColumnMeasure {
        id: offsetMeasure
        model: DateRangeProvider.easterOffsets.concat(DateRangeProvider.cnyOffsets)
    }
    TableColumnMeasure {
        id: weekNumberMeasure
        model: DateRangeProvider.weekNumbers
    }
    TableColumnMeasure {
        id: weekDayMeasure
        model: DateRangeProvider.weekDays
    }
    TableColumnMeasure {
        id: frequencyMeasure
        model: DateRangeProvider.frequencies
    }

    TableListView {
        id: list
        objectName: "dateTable"
        anchors.fill: parent
        model: root.undoModel
        tableWidth: root.tableWidth
        // No current row: the list would scroll to follow it.
        currentIndex: -1
        // The header stays in view however far the rows scroll.
        headerPositioning: ListView.OverlayHeader
        header: DateTableHeader {
            objectName: "dateTableHeader"
            width: list.contentWidth
            table: root
            onRightClicked: root.openContextMenu()
        }
        delegate: DateTableDelegate {
            table: root
            objectName: "dateRow_" + index
            onWrite: (role, value) => root.write(index, role, value)
            onSelect: mouse => root.selectRow(index, mouse)
        }
        footer: DateTableFooter {
            objectName: "dateTableFooter"
            width: list.contentWidth
            table: root
            epViewController: root.epViewController
            onCreated: list.positionViewAtEnd()
            onRightClicked: root.openContextMenu()
        }
    }
    FocusFollower {
        flickable: list
    }

    TableContextMenu {
        id: contextMenu
        objectName: "dateContextMenu"
        canCopy: root.undoModel ? root.undoModel.selectionCount > 0 : false
        canPaste: root.canPaste
        canSelectAll: root.dateRangeCount > 0
        onAboutToShow: root.updateCanPaste()
        onCopy: root.undoModel.copySelected()
        onCut: {
            root.undoModel.copySelected()
            root.undoModel.removeSelected()
        }
        onPaste: if (root.visible) root.epViewController.paste()
        onDel: root.undoModel.removeSelected()
        onSelectAll: root.undoModel.isAllSelected = true
    }

    ErrorPopUp {
        id: unsupportedPopup
        objectName: "unsupportedDatesPopup"
        contentText: bindTr("DateRangeTable", "Dieses Gerät unterstützt nicht alle Daten.\nEinige Daten wurden nicht übertragen.")
    }
}
