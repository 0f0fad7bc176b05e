import QtQuick
import Tarvino

// The first view on the desktop: a new project, or one opened from a file or the stored list.
AppView {
    id: view

    viewKind: View.ProjectCreationView

    ToolBarFunctions {
        id: actions
    }
    title: bindTr("New project", "Neues Projekt")

    toolbarLeftButtons: [
        DesktopToolBarButton {
            objectName: "openFileButton"
            source: Icons.folder
            text: bindTr("New project", "Öffnen")
            onClicked: actions.openProjectFile()
        },
        DesktopToolBarButton {
            objectName: "readDeviceButton"
            source: ClientConfig.icons.importFile
            text: bindTr("New project", "TARVINO rix2/rix3 lesen")
            onClicked: actions.readFromDevice()
        },
        DesktopToolBarButton {
            objectName: "directCommandsButton"
            source: Icons.power
            text: bindTr("New project", "Direkte Befehle")
            onClicked: actions.openDirectCommands()
        },
        DesktopToolBarButton {
            objectName: "storedProjectsButton"
            source: Icons.home
            text: bindTr("New project", "Gespeicherte Projekte")
            enabled: storageService.available && mainController.nbProjects > 0
            onClicked: ViewLoader.openView(View.HomeScreenView)
        }
    ]

    // Why the stored projects are off when their store could not be opened.
    DefaultText {
        id: storeNotice
        objectName: "storedProjectsNotice"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Metrics.middleMargin
        visible: !storageService.available
        text: bindTr("New project", "Gespeicherte Projekte sind nicht verfügbar: %1").arg(storageService.errorText)
        color: Colors.red
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

    ProjectCreation {
        anchors.fill: parent
        anchors.margins: Metrics.middleMargin
        anchors.topMargin: storeNotice.visible ? storeNotice.height + 2 * Metrics.middleMargin : Metrics.middleMargin
    }
}
