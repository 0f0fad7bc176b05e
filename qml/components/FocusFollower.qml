import QtQuick
import Tarvino

// Keeps the keyboard's place in sight: when the focus moves to an item in the content of
// `flickable` that lies outside the shown part, the content scrolls just far enough to show it.
Item {
    id: follower

    property Flickable flickable
    readonly property Item focusedItem: Window.activeFocusItem

    // The position that shows the span [start, start + size) of content that begins at
    // `origin`, from `shown` on.
    function scrolled(shown, visible, origin, contentSize, start, size) {
        const last = Math.max(origin, origin + contentSize - visible)
        if (start < shown)
            return Math.max(origin, start - Metrics.margin)
        if (start + size > shown + visible)
            return Math.min(last, start + size - visible + Metrics.margin)
        return shown
    }

    function reveal(item) {
        let ancestor = item
        while (ancestor && ancestor !== flickable.contentItem)
            ancestor = ancestor.parent
        if (!ancestor)
            return
        const place = item.mapToItem(flickable.contentItem, 0, 0)
        flickable.contentX = scrolled(flickable.contentX, flickable.width, flickable.originX,
                                      flickable.contentWidth, place.x, item.width)
        flickable.contentY = scrolled(flickable.contentY, flickable.height, flickable.originY,
                                      flickable.contentHeight, place.y, item.height)
    }

    onFocusedItemChanged: if (flickable && focusedItem) reveal(focusedItem)
}
