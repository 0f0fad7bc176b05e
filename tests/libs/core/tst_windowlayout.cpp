#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <core/customqmainwindow.h>
#include <core/menu.h>
#include <core/menuitem.h>
#include <core/windowlayout.h>

using core::WindowLayout;

namespace {

const char* const windowWithMenus = R"(
import QtQuick
import core
Window {
    width: 1200; height: 800; title: "Tarvino"
    property var menus: [fileMenu, looseItem, plainObject, editMenu]
    property bool allowClose: false
    function desktopClosing() { return allowClose }
    Menu {
        id: fileMenu
        title: "Datei"
        MenuItem { objectName: "newItem"; title: "Neu"; shortcut: "Ctrl+N" }
        MenuSeparator {}
        MenuItem { objectName: "saveItem"; title: "Speichern"; shortcut: StandardKey.Save }
    }
    MenuItem { id: looseItem; title: "lose" }
    QtObject { id: plainObject }
    Menu { id: editMenu; title: "Bearbeiten"; MenuItem { title: "Rückgängig" } }
}
)";

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QQuickWindow> createWindow(QQmlEngine& engine, const char* source = windowWithMenus)
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/test/Window.qml")));
        auto* window = qobject_cast<QQuickWindow*>(component.create());
        if (!window)
            qWarning() << component.errorString();
        return std::unique_ptr<QQuickWindow>(window);
    }

private slots:
    void init()
    {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/orvindal"));
    }
    void cleanup()
    {
        delete WindowLayout::m_instance;
        engine.reset();
    }

    // First, before any test reads an image file: the first read maps every image-format plugin.
    void menuBarExtensionIconIsPaintedNotRead()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        const auto* extension = WindowLayout::instance()->mainWindow()->menuBar()->findChild<QToolButton*>();
        QVERIFY(extension);
        const QIcon icon = extension->icon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 10));
        QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 20));
        QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).deviceIndependentSize(), QSizeF(16, 10));
#ifdef Q_OS_LINUX
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/imageformats/"));
#endif
    }

    void extensionIconsPointTheWayTheyOpen_data()
    {
        QTest::addColumn<int>("standardIcon");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QPoint>("opening");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight
                                    << QSize(32, 20) << QPoint(14, 10) << QPoint(8, 10);
        QTest::newRow("horizontal right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton)
                                                  << Qt::RightToLeft << QSize(32, 20) << QPoint(17, 10)
                                                  << QPoint(23, 10);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight
                                  << QSize(20, 32) << QPoint(10, 14) << QPoint(10, 8);
    }
    // The chevrons of an icon at twice the size: the tip is painted, the inside of the bend is not.
    void extensionIconsPointTheWayTheyOpen()
    {
        QFETCH(int, standardIcon);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QSize, size);
        QFETCH(QPoint, tip);
        QFETCH(QPoint, opening);
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QStyleOption option;
        option.direction = direction;
        const QIcon icon = QApplication::style()->standardIcon(QStyle::StandardPixmap(standardIcon), &option);
        QCOMPARE(icon.availableSizes(), QList<QSize>({size / 2, size}));
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        QVERIFY(qAlpha(image.pixel(tip)) > 200);
        QCOMPARE(qAlpha(image.pixel(opening)), 0);
    }

    void menuBarHoldsOnlyTheMenusInOrder()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        core::CustomQMainWindow* main = WindowLayout::instance()->mainWindow();
        QVERIFY(main);
        const QList<QAction*> bar = main->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar.at(0)->text(), QStringLiteral("Datei"));
        QCOMPARE(bar.at(1)->text(), QStringLiteral("Bearbeiten"));
        const QList<QAction*> file = bar.at(0)->menu()->actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file.at(0)->text(), QStringLiteral("Neu"));
        QVERIFY(file.at(1)->isSeparator());
        QCOMPARE(file.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(file.at(2)->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(main->windowTitle(), QStringLiteral("Tarvino"));
        QCOMPARE(main->centralWidget()->minimumSize(), QSize(1200, 661));
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
    }

    // Whenever the main window becomes active, the keys go to the QML window inside it, not to
    // the native window around it.
    void activeMainWindowHandsTheKeysToTheQmlWindow()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        QWindow other;
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        WindowLayout::instance()->mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        // The window system activates the native window once more, after the QML window.
        WindowLayout::instance()->mainWindow()->windowHandle()->requestActivate();
        QTest::qWait(50);
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
    }

    // A menu opens by its accelerator or a click while the QML window has the keys; once the
    // user leaves the menus, by choosing an entry or by Escape on the menu and on the menu bar,
    // the keys go back to it.
    void leavingTheMenusGivesTheKeysBackToTheQmlWindow_data()
    {
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QList<Qt::Key>>("leaving");
        QTest::newRow("entry chosen") << false << QList<Qt::Key>{Qt::Key_N};
        QTest::newRow("Escape twice") << false << QList<Qt::Key>{Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("clicked, Escape twice") << true << QList<Qt::Key>{Qt::Key_Escape, Qt::Key_Escape};
    }
    void leavingTheMenusGivesTheKeysBackToTheQmlWindow()
    {
        QFETCH(bool, clicked);
        QFETCH(QList<Qt::Key>, leaving);
        auto window = createWindow(*engine, R"(
import QtQuick
import core
Window {
    width: 600; height: 400
    property var menus: [fileMenu]
    Menu {
        id: fileMenu
        title: "&Datei"
        MenuItem { objectName: "newItem"; title: "&Neu" }
    }
}
)");
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        QSignalSpy chosen(window->findChild<core::MenuItem*>(QStringLiteral("newItem")), &core::MenuItem::triggered);

        QMenuBar* bar = WindowLayout::instance()->mainWindow()->menuBar();
        if (clicked)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().constFirst()).center());
        else
            QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        for (const Qt::Key key : leaving) {
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target ? target : QApplication::focusWidget(), key);
        }
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!bar->hasFocus());
        QCOMPARE(chosen.count(), leaving.contains(Qt::Key_N) ? 1 : 0);
    }

    void secondSetupKeepsTheFirstMainWindow()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        core::CustomQMainWindow* first = WindowLayout::instance()->mainWindow();
        QTest::ignoreMessage(QtWarningMsg, "The main window is set up already");
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QCOMPARE(WindowLayout::instance()->mainWindow(), first);
    }

    void closingFollowsTheCallback_data()
    {
        QTest::addColumn<QString>("callback");
        QTest::addColumn<bool>("closes");
        QTest::newRow("returns true") << "(function() { return true })" << true;
        QTest::newRow("returns false") << "(function() { return false })" << false;
        QTest::newRow("throws") << "(function() { throw new Error('broken') })" << false;
        QTest::newRow("not a function") << "42" << true;
    }
    void closingFollowsTheCallback()
    {
        QFETCH(QString, callback);
        QFETCH(bool, closes);
        core::CustomQMainWindow main(engine->evaluate(callback));
        if (callback.contains(QLatin1String("throw")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("closing callback failed"));
        QCloseEvent event;
        QCoreApplication::sendEvent(&main, &event);
        QCOMPARE(event.isAccepted(), closes);
    }

    void callsBeforeSetupDoNothing()
    {
        WindowLayout::instance()->alert();
        WindowLayout::instance()->setWindowSize(QSize(800, 600));
        QVERIFY(!WindowLayout::instance()->mainWindow());
    }

    // Smaller sizes too: the phone and tablet previews shrink the window below its first size,
    // and the QML window inside must not stay wider than the window.
    void setWindowSizeSetsMinimumAndSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1300, 900);
        QTest::newRow("phone") << QSize(405, 878);
        QTest::newRow("phone landscape") << QSize(878, 405);
    }
    void setWindowSizeSetsMinimumAndSize()
    {
        QFETCH(QSize, size);
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        WindowLayout::instance()->setWindowSize(size);
        core::CustomQMainWindow* main = WindowLayout::instance()->mainWindow();
        QCOMPARE(main->minimumSize(), size);
        QCOMPARE(main->size(), size);
        QCOMPARE(main->centralWidget()->minimumSize(), QSize(size.width(), size.height() - WindowLayout::ReservedHeight));
        QVERIFY(QTest::qWaitFor([&] { return window->width() == size.width(); }));
        QVERIFY(window->height() <= size.height());
    }

    void singletonOutlivesTheEngine()
    {
        QQmlComponent component(engine.get());
        component.setData("import QtQml\nimport core\nQtObject { property var layout: WindowLayout }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("layout").value<QObject*>(), WindowLayout::instance());
        WindowLayout* before = WindowLayout::instance();
        object.reset();
        engine.reset();
        QCOMPARE(WindowLayout::m_instance, before);
        WindowLayout::instance()->alert();
    }

    void dialogFollowsTheMainWindow()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QQuickWindow dialog;
        WindowLayout::instance()->registerDialog(&dialog);
        QCOMPARE(dialog.transientParent(), WindowLayout::instance()->mainWindow()->windowHandle());

        auto owner = std::make_unique<QWindow>();
        QQuickWindow ownedDialog;
        ownedDialog.setTransientParent(owner.get());
        ownedDialog.show();
        WindowLayout::instance()->registerDialog(&ownedDialog);
        QCOMPARE(ownedDialog.transientParent(), owner.get());
        owner.reset();
        QVERIFY(!ownedDialog.isVisible());
    }

    // A window manager activates the native window at each click into the view (its frame takes
    // the click to focus it), before the click reaches the view; the keys come straight back.
    // An open combo box list stays open meanwhile, and the click chooses from it.
    void comboBoxListStaysOpenWhileTheNativeWindowPassesTheKeysOn()
    {
        auto window = createWindow(*engine, R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 600; height: 400
    property var menus: []
    Column {
        ComboBox { objectName: "timeFormat"; width: 200; model: ["24-hour", "12-hour"] }
        ComboBox { objectName: "firstDay"; width: 200; model: ["Montag", "Sonntag"] }
    }
}
)");
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        auto* timeFormat = window->findChild<QQuickItem*>(QStringLiteral("timeFormat"));
        auto* firstDay = window->findChild<QQuickItem*>(QStringLiteral("firstDay"));
        QVERIFY(timeFormat && firstDay);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, timeFormat->mapToScene({100, 20}).toPoint());
        auto* list = timeFormat->property("popup").value<QObject*>();
        QVERIFY(QTest::qWaitFor([list] { return list->property("opened").toBool(); }));

        QSignalSpy focusChanges(qGuiApp, &QGuiApplication::focusWindowChanged);
        WindowLayout::instance()->mainWindow()->windowHandle()->requestActivate();
        QVERIFY(QTest::qWaitFor([&] { return focusChanges.count() == 2 && QGuiApplication::focusWindow() == window.get(); }));
        QCOMPARE(focusChanges.constFirst().constFirst().value<QWindow*>(), WindowLayout::instance()->mainWindow()->windowHandle());
        QVERIFY(list->property("visible").toBool());
        QVERIFY(timeFormat->hasActiveFocus());

        QQuickItem* secondEntry = nullptr;
        QVERIFY(QMetaObject::invokeMethod(list->property("contentItem").value<QQuickItem*>(), "itemAtIndex",
                                          Q_RETURN_ARG(QQuickItem*, secondEntry), Q_ARG(int, 1)));
        QVERIFY(secondEntry);
        const QPointF entryCentre = secondEntry->mapToScene({secondEntry->width() / 2, secondEntry->height() / 2});
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, entryCentre.toPoint());
        QVERIFY(QTest::qWaitFor([list] { return !list->property("visible").toBool(); }));
        QCOMPARE(timeFormat->property("currentIndex").toInt(), 1);
        QVERIFY(!firstDay->property("popup").value<QObject*>()->property("visible").toBool());
    }

    // A closed dialog of widgets leaves the keys with nobody and the application without an
    // active window: they come back to the view, and the menus' shortcuts fire again.
    void keysComeBackWhenADialogWindowCloses()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        QSignalSpy created(window->findChild<core::MenuItem*>(QStringLiteral("newItem")), &core::MenuItem::triggered);
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.accept();
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        QCOMPARE(QApplication::activeWindow(), WindowLayout::instance()->mainWindow());
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(created.count(), 1);
    }

    // A question over a dialog gives the keys back to that dialog, not to the main window.
    void keysGoToTheDialogStillOpen()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        QVERIFY(QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.get(); }));
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QDialog question(&dialog);
        question.setModal(true);
        question.show();
        question.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&question));
        question.accept();
        QVERIFY(QTest::qWaitFor([&dialog] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
    }

    // A dialog window opens centred over the native main window.
    void dialogOpensOverTheMainWindow()
    {
        auto window = createWindow(*engine);
        QVERIFY(window);
        WindowLayout::instance()->setupLayout(window.get(), QJSValue());
        core::CustomQMainWindow* main = WindowLayout::instance()->mainWindow();
        main->move(200, 100);
        QQuickWindow dialog;
        dialog.resize(400, 300);
        WindowLayout::instance()->registerDialog(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.geometry().center(), main->geometry().center());
    }

private:
    std::unique_ptr<QQmlEngine> engine;
};

class TestMenuItems : public QObject {
    Q_OBJECT

private slots:
    void shortcutFromTextOrStandardKey_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant(QStringLiteral("Ctrl+S"));
        QTest::newRow("standard key") << QVariant(int(QKeySequence::Save));
    }
    void shortcutFromTextOrStandardKey()
    {
        QFETCH(QVariant, value);
        core::MenuItem item;
        QSignalSpy spy(&item, &core::MenuItem::shortcutChanged);
        item.setShortcut(value);
        item.setShortcut(value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(item.action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(item.shortcut().toString(), QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText));
    }

    void iconFromResourceUrl()
    {
        core::MenuItem item;
        item.setIcon(QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/standardbutton-save-16.png"));
        QCOMPARE(item.icon(), QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/standardbutton-save-16.png"));
        QVERIFY(!item.action()->icon().isNull());
    }

    void settersSignalOnlyOnChange()
    {
        core::MenuItem item;
        QSignalSpy title(&item, &core::MenuItem::titleChanged);
        QSignalSpy enabled(&item, &core::MenuItem::enabledChanged);
        item.setTitle(QStringLiteral("Neu"));
        item.setTitle(QStringLiteral("Neu"));
        item.setEnabled(true);
        item.setEnabled(false);
        QCOMPARE(title.count(), 1);
        QCOMPARE(enabled.count(), 1);
    }

    void nativeActionTriggersTheItem()
    {
        core::MenuItem item;
        QSignalSpy triggered(&item, &core::MenuItem::triggered);
        item.action()->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    void clearingTheListEmptiesTheNativeMenu()
    {
        core::Menu menu;
        core::MenuItem first;
        core::MenuItem second;
        QQmlListProperty<core::AbstractMenuItem> items = menu.items();
        items.append(&items, &first);
        items.append(&items, &second);
        QCOMPARE(menu.nativeMenu()->actions().size(), 2);
        items.clear(&items);
        QCOMPARE(items.count(&items), 0);
        QVERIFY(menu.nativeMenu()->actions().isEmpty());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        TestWindowLayout layout;
        status |= QTest::qExec(&layout, argc, argv);
    }
    {
        TestMenuItems items;
        status |= QTest::qExec(&items, argc, argv);
    }
    return status;
}

#include "tst_windowlayout.moc"
