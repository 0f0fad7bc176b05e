import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvino

// The edit menu of a table: copy, cut, paste, select all and delete, each with the keys that
// do the same through the window's Bearbeiten menu.
Menu {
    id: menu

    property bool canCopy: false
    property bool canDelete: canCopy
    property bool canPaste: false
    property bool canSelectAll: false

    signal copy
    signal cut
    signal paste
    signal del
    signal selectAll

    // An entry with its keys at the end of the line: the first keys of the standard action,
    // which the Bearbeiten menu binds.
    component ShortcutItem: MenuItem {
        id: entry

        property string sequence

        // Only names the keys; the window's menu takes them.
        Shortcut {
            id: keys
            sequence: entry.sequence
            enabled: false
        }
        contentItem: RowLayout {
            spacing: Metrics.largeMargin
            opacity: entry.enabled ? 1 : 0.4
            DefaultText {
                Layout.fillWidth: true
                text: entry.text
            }
            DefaultText {
                objectName: entry.objectName + "Keys"
                text: keys.nativeText
                color: Colors.secondaryColor
            }
        }
    }

    ShortcutItem {
        objectName: "tableCopy"
        text: bindTr("Generic", "Kopieren")
        sequence: "Ctrl+C"
        enabled: menu.canCopy
        onTriggered: menu.copy()
    }
    ShortcutItem {
        objectName: "tableCut"
        text: bindTr("Generic", "Ausschneiden")
        sequence: "Ctrl+X"
        enabled: menu.canCopy && menu.canDelete
        onTriggered: menu.cut()
    }
    ShortcutItem {
        objectName: "tablePaste"
        text: bindTr("Generic", "Einfügen")
        sequence: "Ctrl+V"
        enabled: menu.canPaste
        onTriggered: menu.paste()
    }
    ShortcutItem {
        objectName: "tableSelectAll"
        text: bindTr("Generic", "Alle auswählen")
        sequence: "Ctrl+A"
        enabled: menu.canSelectAll
        onTriggered: menu.selectAll()
    }
    ShortcutItem {
        objectName: "tableDelete"
        text: bindTr("Generic", "Löschen")
        sequence: "Del"
        enabled: menu.canCopy
        onTriggered: menu.del()
    }
}
