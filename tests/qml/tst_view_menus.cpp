#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include <core/customqmainwindow.h>
#include <core/windowlayout.h>

#include "maincontroller.h"
#include "viewfixture.h"

// The menu bar of the main window by the keyboard, in German and in French, whose accelerators
// lie on other letters: Alt and the accelerator of a title open its menu, the accelerator of an
// entry alone chooses it, and the keys go back to the view once the user leaves the menus.

class TestViewMenus : public ViewFixture {
    Q_OBJECT

    QQuickWindow* window = nullptr;

    static QMenuBar* menuBar() { return core::WindowLayout::instance()->mainWindow()->menuBar(); }
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    bool keysInView() const
    {
        return ViewHarness::waitFor([this] { return QGuiApplication::focusWindow() == window; });
    }

    // The key of the letter the text's accelerator marks.
    static Qt::Key acceleratorKey(const QString& text)
    {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        return mnemonic.isEmpty() ? Qt::Key_unknown : mnemonic[0].key();
    }

private slots:
    void initTestCase()
    {
        harness = std::make_unique<ViewHarness>();
        window = harness->loadMain();
        QVERIFY(window);
        core::WindowLayout::instance()->mainWindow()->activateWindow();
        // Over an open project every menu is enabled.
        QVERIFY(main().createProject(model(QStringLiteral("Tarvino Rix3 Weekly 2")), QStringLiteral("Menüs")));
        QVERIFY(openView(QStringLiteral("ProjectContentView"), QStringLiteral("newSwitchTime")));
    }
    void cleanupTestCase() { harness.reset(); }

    // The user works in the program's view when he reaches for a menu.
    void init() { QVERIFY(keysInView()); }

    void altAndTheAcceleratorOpenEveryMenu_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }
    void altAndTheAcceleratorOpenEveryMenu()
    {
        QFETCH(QString, language);
        QVERIFY(harness->setLanguage(language));
        const QList<QAction*> titles = menuBar()->actions();
        QCOMPARE(titles.size(), 5);
        for (QAction* title : titles) {
            const Qt::Key key = acceleratorKey(title->text());
            QVERIFY2(key != Qt::Key_unknown, qPrintable(title->text()));
            press(key, Qt::AltModifier);
            QVERIFY2(ViewHarness::waitFor([title] { return openMenu() == title->menu(); }), qPrintable(title->text()));
            // Escape closes the menu, and again leaves the menu bar for the view.
            press(Qt::Key_Escape);
            QVERIFY(ViewHarness::waitFor([] { return !openMenu(); }));
            QVERIFY(menuBar()->hasFocus());
            press(Qt::Key_Escape);
            QVERIFY2(keysInView(), qPrintable(title->text()));
        }
    }

    void theAcceleratorOfAnEntryChoosesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::Key>("menu");
        QTest::addColumn<Qt::Key>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de App-Einstellungen") << "de" << Qt::Key_E << Qt::Key_A << "languageChoice";
        QTest::newRow("de Software-Infos") << "de" << Qt::Key_H << Qt::Key_S << "versionTitle";
        QTest::newRow("fr Paramètres de l'application") << "fr" << Qt::Key_R << Qt::Key_A << "languageChoice";
        QTest::newRow("fr Infos logiciel") << "fr" << Qt::Key_A << Qt::Key_I << "versionTitle";
    }
    // Each entry opens a window of its own, which takes the keys.
    void theAcceleratorOfAnEntryChoosesIt()
    {
        QFETCH(QString, language);
        QFETCH(Qt::Key, menu);
        QFETCH(Qt::Key, entry);
        QFETCH(QString, shown);
        QVERIFY(harness->setLanguage(language));
        press(menu, Qt::AltModifier);
        QVERIFY(ViewHarness::waitFor([] { return openMenu() != nullptr; }));
        press(entry);
        QVERIFY(ViewHarness::waitFor([this] { return harness->dialogs().size() == 1; }));
        QQuickWindow* dialog = harness->dialogs().constFirst();
        QVERIFY(ViewHarness::waitFor([this, shown] { return item(shown) != nullptr; }));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->close();
        QVERIFY(ViewHarness::waitFor([this] { return harness->dialogs().isEmpty(); }));
    }

    // "Optimieren" asks in a pop-up of the view: the pop-up has the keys, not the menu bar, and
    // Escape closes it.
    void anEntryThatAsksInTheViewLeavesItTheKeys()
    {
        QVERIFY(harness->setLanguage(QStringLiteral("de")));
        press(Qt::Key_P, Qt::AltModifier);
        QVERIFY(ViewHarness::waitFor([] { return openMenu() != nullptr; }));
        press(Qt::Key_O);
        QVERIFY(harness->waitForPopup(QStringLiteral("confirmPopup")));
        QVERIFY(keysInView());
        press(Qt::Key_Escape);
        QVERIFY(ViewHarness::waitFor([this] { return !harness->findPopup(QStringLiteral("confirmPopup")); }));
        QVERIFY(!openMenu());
    }
};

QTEST_MAIN(TestViewMenus)
#include "tst_view_menus.moc"
