import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvino

// The week grid of the selected program: a mode bar (select or draw one kind of switch time),
// the day rows with the time ruler below, a bubble menu on a selection, a tool tip over switch
// times and the zoom steps.
Item {
    id: gridView

    required property var viewController
    // An astro or twilight channel: fixed switch times only.
    property bool astroMode: false
    property bool hasImpuls: false
    property bool hasZyclus: false
    property int astroMin: -1
    property int astroMax: -1
    property int astroMinLight: -1
    property int astroMaxLight: -1
    property bool onlyShowLightAstro: false
    // The zoom steps: their labels and the grid's steps and visible steps.
    readonly property var zoomLabels: [bindTr("Generic", "%1 min").arg(30), bindTr("Generic", "%1 h").arg(2),
                                       bindTr("Generic", "%1 h").arg(6), bindTr("Generic", "%1 h").arg(12),
                                       bindTr("Generic", "%1 h").arg(24)]
    readonly property var zoomSteps: [1, 5, 15, 30, 60]
    readonly property var zoomVisibleSteps: [30, 24, 24, 24, 24]
    property int zoomIndex: zoomSteps.length - 1
    property int mode: 0
    readonly property alias grid: switchGrid
    readonly property int pasteKind: astroMode ? 3 : 0
    // While the bubble menu shows, the window's Bearbeiten menu and its keys work on the grid's
    // selection as the bubble menu does.
    readonly property var localContextMenu: bubbleMenu.opened ? edits : null

    // The editor for the first selected switch time (a row of the list model).
    signal editRequested(int index)

    implicitHeight: column.implicitHeight

    // The grid's selection, kept for the bubble menu.
    QtObject {
        id: selection
        property int fromRow: -1
        property int toRow: -1
        property int fromCol: -1
        property var elements: []
    }

    // The edits of the grid's selection, pasted where it begins; each closes the bubble menu.
    QtObject {
        id: edits
        readonly property bool canCopy: bubbleMenu.hasSwitches
        readonly property bool canDelete: canCopy
        readonly property bool canPaste: bubbleMenu.canPaste
        readonly property bool canSelectAll: false

        signal cut
        signal copy
        signal paste
        signal del
        signal selectAll

        onCut: {
            gridView.viewController.copyArea(selection.fromRow, selection.toRow, selection.fromCol, selection.elements)
            gridView.viewController.deleteArea(selection.fromRow, selection.toRow, selection.elements)
            bubbleMenu.close()
        }
        onCopy: {
            gridView.viewController.copyArea(selection.fromRow, selection.toRow, selection.fromCol, selection.elements)
            bubbleMenu.close()
        }
        onPaste: {
            gridView.viewController.pastTo(selection.fromRow, selection.fromCol)
            bubbleMenu.close()
        }
        onDel: {
            gridView.viewController.deleteArea(selection.fromRow, selection.toRow, selection.elements)
            bubbleMenu.close()
        }
    }

    function setMode(newMode) {
        mode = newMode
        const controller = viewController
        switch (newMode) {
        case 0: switchGrid.setupSelectMode(); break
        case 1: controller.enableOnSwitchMode(switchGrid, astroMode); break
        case 2: controller.enableOffSwitchMode(switchGrid, astroMode); break
        case 3: controller.enableOnOffSwitchMode(switchGrid); break
        case 4: controller.enableImpulsOnSwitchMode(switchGrid); break
        case 5: controller.enableImpulsOffSwitchMode(switchGrid); break
        case 6: controller.enableCycleSwitchMode(switchGrid); break
        }
    }

    function zoomTo(index) {
        zoomIndex = Math.max(0, Math.min(zoomSteps.length - 1, index))
        switchGrid.steps = zoomSteps[zoomIndex]
        switchGrid.visibleSteps = zoomVisibleSteps[zoomIndex]
    }

    function openBubbleMenu(fromRow, toRow, fromCol, elements, area) {
        // The keys follow the user into the grid: a time field of the table would keep the edit
        // keys (Ctrl+V) for its own text, and the window's Bearbeiten menu would not hear them.
        switchGrid.forceActiveFocus(Qt.MouseFocusReason)
        selection.fromRow = fromRow
        selection.toRow = toRow
        selection.fromCol = fromCol
        selection.elements = elements
        viewController.switches.selectIndices(elements)
        viewController.checkClipboard()
        if (elements.length === 0 && !viewController.hasClipboardData)
            return
        bubbleMenu.x = Math.min(Math.max(0, area.x), gridArea.width - bubbleMenu.width)
        bubbleMenu.y = Math.max(0, area.y - bubbleMenu.height)
        bubbleMenu.open()
    }

    // Each switch time under the pointer: its weekdays, start and kind, and below that its
    // pulse, a cycle's begin, end, pulse and pause, or a fixed switch time's begin and end.
    function tooltipText(infos) {
        return infos.map(info => tooltipLines(info).join("\n")).join("\n")
    }
    function tooltipLines(info) {
        const days = info.days.map(day => calendarSettings.shortWeekDaysUnordered[day]).join(", ")
        const start = info.type === "impuls" ? info.start : clockText(info.start)
        const kind = kindText(info.type, info.state)
        const labelled = (label, value) => label + " " + value
        const begin = bindTr("Generic", "%1 %2 %3").arg(bindTr("Program settings", "Beginn")).arg(days).arg(start)
        if (info.type === "impuls")
            return [bindTr("Generic", "%1 %2 %3%4").arg(days).arg(start).arg(kind)
                    .arg("\n" + labelled(bindTr("Generic", "Dauer"), info.puls.substring(3)))]
        if (info.type === "cycle")
            return [kind, begin, labelled(bindTr("Program settings", "Ende"), endText(info)),
                    labelled(bindTr("SwitchTimeTable", "Impuls"), info.puls),
                    labelled(bindTr("Generic", "Pause"), info.pause)]
        if (info.type === "fix-switch")
            return [kind, begin, labelled(bindTr("Program settings", "Ende"), endText(info))]
        return [bindTr("Generic", "%1 %2 %3").arg(days).arg(start).arg(kind)]
    }
    function clockText(text) {
        return text.substring(0, 5)
    }
    // The end weekday (a bit of the mask, 1 for a cycle without end) and time.
    function endText(info) {
        const mask = info["end-day"]
        if (mask === 1)
            return bindTr("Generic", "Endlos")
        const bit = Math.round(Math.log2(mask))
        const day = mask > 1 && (1 << bit) === mask ? calendarSettings.shortWeekDaysUnordered[7 - bit] + " " : ""
        return day + clockText(info.end)
    }
    function kindText(type, state) {
        const on = state === "on" || state === "fix-on"
        if (type === "impuls")
            return on ? bindTr("Generic", "Puls Ein") : bindTr("Generic", "Puls aus")
        if (type === "cycle")
            return bindTr("Generic", "Zyklus")
        if (type === "fix-switch")
            return on ? bindTr("Generic", "Fix Ein") : bindTr("Generic", "Fix Aus")
        return on ? bindTr("Generic", "Einschalten") : bindTr("Generic", "Ausschalten")
    }

    Component.onCompleted: setMode(0)
    onAstroModeChanged: setMode(0)

    Connections {
        target: gridView.viewController
        function onUpdateGrid() { switchGrid.update() }
        function onInvertStartEndModel() { switchGrid.invertStartEndModel() }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Metrics.spacing

        RowLayout {
            objectName: "gridModeBar"
            Layout.fillWidth: true
            spacing: Metrics.spacing
            Repeater {
                model: [
                    {mode: 0, text: bindTr("Generic", "Auswählen"), shown: true},
                    {mode: 1, text: gridView.astroMode ? bindTr("Generic", "Fix Ein") : bindTr("Generic", "Ein"), shown: true},
                    {mode: 2, text: gridView.astroMode ? bindTr("Generic", "Fix Aus") : bindTr("Generic", "Aus"), shown: true},
                    {mode: 3, text: bindTr("Generic", "Ein+Aus"), shown: !gridView.astroMode},
                    {mode: 4, text: bindTr("Generic", "Impuls Ein"), shown: gridView.hasImpuls && !gridView.astroMode},
                    {mode: 5, text: bindTr("Generic", "Impuls Aus"), shown: gridView.hasImpuls && !gridView.astroMode},
                    {mode: 6, text: bindTr("Generic", "Zyklus"), shown: gridView.hasZyclus && !gridView.astroMode}
                ]
                ToggleButton {
                    required property var modelData
                    objectName: "gridMode_" + modelData.mode
                    visible: modelData.shown
                    text: modelData.text
                    selected: gridView.mode === modelData.mode
                    onClicked: gridView.setMode(modelData.mode)
                }
            }
            Item { Layout.fillWidth: true }
            ClickableIcon {
                objectName: "zoomOutButton"
                activeFocusOnTab: true
                source: Icons.minus
                enabled: gridView.zoomIndex < gridView.zoomSteps.length - 1
                onClicked: gridView.zoomTo(gridView.zoomIndex + 1)
            }
            DefaultText {
                objectName: "zoomLabel"
                text: gridView.zoomLabels[gridView.zoomIndex]
            }
            ClickableIcon {
                objectName: "zoomInButton"
                activeFocusOnTab: true
                source: Icons.plus
                enabled: gridView.zoomIndex > 0
                onClicked: gridView.zoomTo(gridView.zoomIndex - 1)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Metrics.spacing

            Column {
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: calendarSettings.shortWeekDays
                    DefaultText {
                        required property int index
                        required property string modelData
                        objectName: "weekDayLabel_" + index
                        height: switchGrid.height / switchGrid.rows
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Metrics.fontSize.small
                        text: modelData
                    }
                }
            }

            Item {
                id: gridArea
                Layout.fillWidth: true
                Layout.fillHeight: true

                SwitchGrid {
                    id: switchGrid
                    objectName: "switchGrid"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: ruler.top
                    controller: gridView.viewController ? gridView.viewController.gridController : null
                    mirror: localeService.isRightToLeft
                    posibleSteps: gridView.zoomSteps
                    posibleVisibleSteps: gridView.zoomVisibleSteps
                    steps: gridView.zoomSteps[gridView.zoomSteps.length - 1]
                    visibleSteps: gridView.zoomVisibleSteps[gridView.zoomVisibleSteps.length - 1]
                    minSolar: gridView.astroMin
                    maxSolar: gridView.astroMax
                    minSolarLite: gridView.astroMinLight
                    maxSolarLite: gridView.astroMaxLight
                    reverseSolar: gridView.onlyShowLightAstro ? 1 : 0
                    onStepsChanged: newSteps => gridView.zoomIndex = Math.max(0, gridView.zoomSteps.indexOf(newSteps))
                    onSelected: (fromRow, toRow, fromCol, elements, area) =>
                                gridView.openBubbleMenu(fromRow, toRow, fromCol, elements, area)
                    onHoveredElementsChanged: (position, row, col, indexes) => tip.showFor(position, indexes)
                }

                SwitchRuler {
                    id: ruler
                    // Reaches past the grid by its padding, so that the labels of the first and
                    // the last hour are not cut.
                    anchors.left: parent.left
                    anchors.leftMargin: -padding
                    anchors.right: parent.right
                    anchors.rightMargin: -padding
                    anchors.bottom: scroll.top
                    height: 40
                    padding: Metrics.margin
                    textColor: Colors.primaryColor
                    font.family: Fonts.defaultFamily
                    font.pixelSize: Metrics.fontSize.small
                    cols: switchGrid.cols
                    steps: switchGrid.steps
                    visibleSteps: switchGrid.visibleSteps
                    offset: switchGrid.offset
                    mirror: switchGrid.mirror
                    skip: switchGrid.width > 870 ? 0 : 6
                }

                Slider {
                    id: scroll
                    objectName: "gridScroll"
                    // The offset counts from the left edge in both reading directions.
                    LayoutMirroring.enabled: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: switchGrid.maxOffset > 0
                    height: visible ? implicitHeight : 0
                    from: 0
                    to: Math.max(0, switchGrid.maxOffset)
                    value: switchGrid.offset
                    onMoved: switchGrid.offset = value
                }

                DefaultToolTip {
                    id: tip
                    objectName: "gridToolTip"

                    function showFor(position, indexes) {
                        if (indexes.length === 0) {
                            hide()
                            return
                        }
                        text = gridView.tooltipText(gridView.viewController.tooltipInfo(indexes))
                        x = position.x
                        y = position.y + 20
                        open()
                    }
                }

                Popup {
                    id: bubbleMenu
                    objectName: "gridBubbleMenu"
                    padding: Metrics.halfMargin
                    background: Rectangle {
                        color: Colors.white
                        border.color: Colors.delightGrey
                        radius: Metrics.radius
                    }
                    readonly property bool hasSwitches: selection.elements.length > 0
                    property bool canPaste: false
                    // A channel whose function just changed has no switch-time controller yet.
                    onAboutToShow: canPaste = gridView.viewController ? gridView.viewController.canPaste(gridView.pasteKind) : false
                    Connections {
                        target: gridView.viewController
                        function onHasCopyChanged() { bubbleMenu.canPaste = gridView.viewController.canPaste(gridView.pasteKind) }
                        function onHasClipboardDataChanged() { bubbleMenu.canPaste = gridView.viewController.canPaste(gridView.pasteKind) }
                    }

                    contentItem: Row {
                        spacing: Metrics.spacing
                        LabelButton {
                            objectName: "bubbleCut"
                            text: bindTr("Generic", "Ausschneiden")
                            enabled: bubbleMenu.hasSwitches
                            onClicked: edits.cut()
                        }
                        LabelButton {
                            objectName: "bubbleCopy"
                            text: bindTr("Generic", "Kopieren")
                            enabled: bubbleMenu.hasSwitches
                            onClicked: edits.copy()
                        }
                        LabelButton {
                            objectName: "bubblePaste"
                            text: bindTr("Generic", "Einfügen")
                            enabled: bubbleMenu.canPaste
                            onClicked: edits.paste()
                        }
                        LabelButton {
                            objectName: "bubbleEdit"
                            text: bindTr("Generic", "Bearbeiten")
                            enabled: bubbleMenu.hasSwitches
                            onClicked: {
                                bubbleMenu.close()
                                gridView.editRequested(selection.elements[0])
                            }
                        }
                        LabelButton {
                            objectName: "bubbleDelete"
                            text: bindTr("Generic", "Löschen")
                            enabled: bubbleMenu.hasSwitches
                            onClicked: edits.del()
                        }
                    }
                }
            }
        }
    }
}
