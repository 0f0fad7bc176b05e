import QtQuick
import QtQuick.Layouts
import Tarvino

// The programs of the selected channel: the standard program, the extra programs and the two
// that keep the channel on or off. A few programs show a button each; many, and every model in
// the phone's layout, show the standard program's button beside a list of the others (it
// shows the extra program chosen last). A choice selects the program.
Item {
    id: bar

    required property var parentController
    readonly property var programs: SettingsProvider.programModel(parentController, false)
    readonly property int selectedProgram: parentController ? parentController.selectedProgram : 0
    readonly property int maxButtons: 4
    readonly property bool asList: !ZorvikUtils.tabletLayout || programs.length > maxButtons
    property int lastExtraProgram: 1

    function choose(program) {
        parentController.selectedProgram = program
    }

    visible: programs.length > 1
    // The buttons wrap into the width they are given; they ask for none themselves.
    implicitWidth: asList ? listRow.implicitWidth : 0
    implicitHeight: asList ? listRow.implicitHeight : buttons.implicitHeight
    onSelectedProgramChanged: if (selectedProgram > 0) lastExtraProgram = selectedProgram

    Flow {
        id: buttons
        width: bar.width
        spacing: Metrics.spacing
        visible: !bar.asList
        Repeater {
            model: bar.asList ? [] : bar.programs
            ToggleButton {
                required property int index
                required property string modelData
                objectName: "program_" + index
                text: modelData
                selected: bar.selectedProgram === index
                onClicked: bar.choose(index)
            }
        }
    }

    RowLayout {
        id: listRow
        width: bar.width
        spacing: Metrics.spacing
        visible: bar.asList
        ToggleButton {
            objectName: bar.asList ? "program_0" : ""
            text: bar.programs.length > 0 ? bar.programs[0] : ""
            selected: bar.selectedProgram === 0
            onClicked: bar.choose(0)
        }
        DefaultCombobox {
            id: chooser
            objectName: "extraProgramChooser"
            Layout.fillWidth: !ZorvikUtils.tabletLayout
            model: bar.asList ? SettingsProvider.programModel(bar.parentController, true) : []
            currentIndex: bar.lastExtraProgram - 1
            onActivated: index => {
                bar.choose(index + 1)
                currentIndex = Qt.binding(() => bar.lastExtraProgram - 1)
            }
            // Framed like a chosen button while one of its programs is selected.
            background: Rectangle {
                radius: Metrics.radius
                color: Colors.white
                border.width: bar.selectedProgram > 0 ? 2 : 1
                border.color: bar.selectedProgram > 0 ? Colors.primaryColor : Colors.delightGrey
                // The frame above marks the selection here, so the focus has its own.
                FocusFrame {
                    visible: chooser.activeFocus
                }
            }
        }
        Item {
            Layout.fillWidth: ZorvikUtils.tabletLayout
        }
    }
}
