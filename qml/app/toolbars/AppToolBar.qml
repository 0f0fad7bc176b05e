import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvino

// The main window's header: the back button, the current view's left buttons, its title item
// (or title: in the middle, at the start on the phone), and its right and fixed buttons. The
// buttons belong to the view; the bar only shows them while the view is current. The button
// rows are positioners, not layouts: a hidden layout keeps the buttons of a view just left
// until it is polished again, and the view deletes them before that; a layout shown again then
// reached deleted items.
ToolBar {
    id: bar

    property StackView stack
    readonly property Item view: stack ? stack.currentItem : null
    property Item shownView: null

    function show(items, area) {
        for (let index = 0; index < items.length; ++index)
            items[index].parent = area
    }

    // The widths of the buttons with their labels, and the room the title wants.
    function fullWidth(items) {
        let width = 0
        for (let index = 0; index < items.length; ++index) {
            if (items[index].visible)
                width += items[index].fullWidth !== undefined ? items[index].fullWidth : items[index].implicitWidth
        }
        return width
    }

    function compactItems(items) {
        for (let index = 0; index < items.length; ++index) {
            if ("compact" in items[index])
                items[index].compact = Qt.binding(() => bar.compactButtons)
        }
    }

    readonly property bool compactButtons: shownView !== null
        && fullWidth(shownView.toolbarLeftButtons) + fullWidth(shownView.toolbarRightButtons)
           + fullWidth(shownView.toolbarFixButtons)
           + (shownView.titleItem ? shownView.titleItem.implicitWidth : 0) + 8 * Metrics.margin > width

    function showView(next) {
        if (shownView) {
            show(shownView.toolbarLeftButtons, null)
            show(shownView.toolbarRightButtons, null)
            show(shownView.toolbarFixButtons, null)
            if (shownView.titleItem)
                shownView.titleItem.parent = null
        }
        shownView = next
        if (!next)
            return
        show(next.toolbarLeftButtons, leftButtons)
        show(next.toolbarRightButtons, rightButtons)
        show(next.toolbarFixButtons, fixButtons)
        compactItems(next.toolbarLeftButtons)
        compactItems(next.toolbarRightButtons)
        compactItems(next.toolbarFixButtons)
        if (next.titleItem) {
            const item = next.titleItem
            item.parent = titleArea
            item.anchors.centerIn = titleArea
            // Narrower than the room between the buttons, so it never runs under them.
            item.width = Qt.binding(() => Math.min(Math.ceil(item.implicitWidth), titleArea.width))
        }
    }

    // Only while a view wants it; the place that holds the bar hides with it.
    readonly property bool shown: view !== null && view.showToolbar

    implicitHeight: Metrics.toolbar.barHeight
    visible: shown
    padding: 0
    leftPadding: Metrics.margin
    rightPadding: Metrics.margin
    onViewChanged: showView(view)

    background: Rectangle {
        color: ClientConfig.colors.headerColor
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Colors.delightGrey
        }
    }

    // The room the title keeps beside the left buttons: its own width, at most a quarter of
    // the bar; on the phone, whose buttons scroll, all but the room of one button.
    readonly property real titleRoom: {
        const title = view === null ? null
                    : view.titleItem !== null ? view.titleItem
                    : ZorvikUtils.tabletLayout ? centredTitle : leftTitle
        const most = ZorvikUtils.tabletLayout ? availableWidth / 4
                                              : availableWidth - othersWidth - Metrics.toolbar.barHeight
        // Whole pixels: a width a fraction short of the title's elides its last letters.
        return title === null ? 0 : Math.max(0, Math.min(Math.ceil(title.implicitWidth), most))
    }
    // What the bar holds besides the left buttons and the title, with the spacing between all.
    readonly property real othersWidth: (backButton.visible ? backButton.width + row.spacing : 0)
                                        + rightButtons.width + fixButtons.width + 3 * row.spacing

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Metrics.margin
        ToolBarButton {
            id: backButton
            objectName: "backButton"
            source: ClientConfig.icons.back
            text: bindTr("Generic", "Zurück")
            visible: bar.stack !== null && bar.stack.depth > 1 && bar.view !== null && bar.view.allowBackButton
            onClicked: ViewLoader.popView()
        }
        // Scrolls, with the line at the bar's foot, where the left buttons do not fit beside
        // the title, as on the phone.
        Flickable {
            id: leftScroller
            objectName: "toolbarLeftScroller"
            Layout.fillHeight: true
            Layout.preferredWidth: leftButtons.width
            Layout.maximumWidth: Math.max(0, bar.availableWidth - bar.othersWidth - bar.titleRoom)
            contentWidth: leftButtons.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            ScrollIndicator.horizontal: ToolbarScrollIndicator {
                objectName: "toolbarScrollIndicator"
            }
            Row {
                id: leftButtons
                y: (leftScroller.height - height) / 2
                spacing: Metrics.spacing
            }
        }
        Item {
            id: titleArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            DesignText {
                id: centredTitle
                objectName: "toolbarTitle"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                text: bar.view ? bar.view.title : ""
                size: Metrics.fontSize.big
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                visible: bar.view !== null && bar.view.titleItem === null && ZorvikUtils.tabletLayout
            }
            LeftTitle {
                id: leftTitle
                objectName: "toolbarLeftTitle"
                anchors.fill: parent
                text: bar.view ? bar.view.title : ""
                visible: bar.view !== null && bar.view.titleItem === null && !ZorvikUtils.tabletLayout
            }
        }
        Row {
            id: rightButtons
            spacing: Metrics.spacing
        }
        Row {
            id: fixButtons
            spacing: Metrics.spacing
        }
    }
    FocusFollower {
        flickable: leftScroller
    }
}
