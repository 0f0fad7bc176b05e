#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include <devices/ot2file.h>

#include "journey.h"
#include "printtestsupport.h"
#include "projectfiles.h"
#include "projectstore.h"
#include "view.h"

// The stored projects in the home list, a project file exported and opened again, sent by
// e-mail, printed and exported as a report; unsaved changes thrown away.
class JourneyHome : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;

    static QString inHome(const QString& name) { return QDir::home().filePath(name); }

    bool openHome() const
    {
        if (user->viewKind() == View::ProjectContentView && !user->click(QStringLiteral("newProjectButton")))
            return false;
        return user->waitForView(View::ProjectCreationView) && user->click(QStringLiteral("Gespeicherte Projekte"))
               && user->waitForView(View::HomeScreenView);
    }
    // Answers the project name pop-up of the home list: it proposes `proposed`, `name` is typed.
    bool answerName(const QString& proposed, const QString& name) const
    {
        return user->waitForPopup(QStringLiteral("projectNamePopup"))
               && user->text(QStringLiteral("projectNameField")) == proposed
               && user->type(QStringLiteral("projectNameField"), name) && user->click(QStringLiteral("acceptButton"))
               && user->popupsClosed();
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix3 Weekly 2"),
                                    QStringLiteral("Alpha")));
    }
    void cleanupTestCase() { user.reset(); }

    // 9. The home list: a project renamed and duplicated.
    void renameAndDuplicate()
    {
        QVERIFY(openHome());
        QVERIFY(user->click(QStringLiteral("Projekt umbenennen")));
        QVERIFY(user->click(QStringLiteral("Alpha")));
        QVERIFY(answerName(QStringLiteral("Alpha"), QStringLiteral("Beta")));
        QVERIFY(user->find(QStringLiteral("project_Beta")));

        QVERIFY(user->click(QStringLiteral("Projekt duplizieren")));
        QVERIFY(user->click(QStringLiteral("Beta")));
        QVERIFY(answerName(QStringLiteral("Beta_Copy"), QStringLiteral("Gamma")));
        QVERIFY(user->waitForView(View::ProjectContentView));
        QCOMPARE(user->text(QStringLiteral("projectTitleName")), QStringLiteral("Gamma"));
        QCOMPARE(ProjectStore().names(), QStringList({"Beta", "Gamma"}));
        QCOMPARE(ProjectStore().device(QStringLiteral("Gamma")), 102);
    }

    // 9. A project exported into a file, deleted from the list, and opened again from the file.
    void exportDeleteAndOpenAgain()
    {
        QVERIFY(openHome());
        user->answerFileDialog(inHome(QStringLiteral("Beta.ot2")));
        QVERIFY(user->click(QStringLiteral("Projekt exportieren")));
        QVERIFY(user->click(QStringLiteral("Beta")));
        QVERIFY(ViewHarness::waitFor([] { return QFile::exists(inHome(QStringLiteral("Beta.ot2"))); }));

        QVERIFY(user->click(QStringLiteral("Projekte löschen")));
        QVERIFY(user->click(QStringLiteral("Beta")));
        QVERIFY(user->click(QStringLiteral("Projekt löschen")));
        QVERIFY(user->waitForPopup(QStringLiteral("confirmPopup")));
        QCOMPARE(user->text(QStringLiteral("popupText")),
                 QStringLiteral("Sind Sie sicher, dass Sie das Projekt dauerhaft löschen möchten?"));
        QVERIFY(user->click(QStringLiteral("acceptButton")));
        QVERIFY(user->popupsClosed());
        QVERIFY(user->gone(QStringLiteral("project_Beta")));
        QCOMPARE(ProjectStore().names(), QStringList({"Gamma"}));
    }

    // 9. The exported file opened again: the project is back under its name.
    void openTheFileAgain()
    {
        QVERIFY(user->openStored(QStringLiteral("Gamma")));
        user->answerFileDialog(inHome(QStringLiteral("Beta.ot2")));
        QVERIFY(user->click(QStringLiteral("openFileButton")));
        QCOMPARE(user->dialogsAnswered(), 1);
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("projectTitleName")) == QStringLiteral("Beta"); }));
        QCOMPARE(ProjectStore().names(), QStringList({"Gamma", "Beta"}));
        QCOMPARE(ProjectStore().device(QStringLiteral("Beta")), 102);
    }

    // 9. The open project handed to the desktop's e-mail program as an attachment.
    void eMail()
    {
        QVERIFY(user->click(QStringLiteral("mailProjectButton")));
        const QString record = inHome(QStringLiteral("xdg-email.args"));
        QVERIFY(ViewHarness::waitFor([&] { return QFile::exists(record); }));
        QFile arguments(record);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        const QStringList handed = QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(handed.value(0), QStringLiteral("--subject"));
        QCOMPARE(handed.value(1), QStringLiteral("Beta"));
        QCOMPARE(handed.value(2), QStringLiteral("--attach"));
        QVERIFY(handed.value(3).endsWith(QStringLiteral("/Beta.ot2")));
        QFile attachment(handed.value(3));
        QVERIFY(attachment.open(QIODevice::ReadOnly));
        devices::Ot2File file;
        QVERIFY(ProjectFiles::read(attachment.readAll(), &file));
        QCOMPARE(file.ot2Number(), 102);

        // Without an e-mail program on the desktop the user is told.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArrayLiteral("/usr/bin:/bin"));
        QVERIFY(user->menu(QStringLiteral("Senden per E-Mail")));
        qputenv("PATH", path);
        QVERIFY(user->waitForPopup(QStringLiteral("mailFailedPopup")));
        QCOMPARE(user->text(QStringLiteral("popupText")), QStringLiteral("Das E-Mail-Programm konnte nicht geöffnet werden."));
        QVERIFY(user->click(QStringLiteral("OK")));
        QVERIFY(user->popupsClosed());
    }

    // 10. The report printed into a PDF file chosen in the print dialog, shown in the preview
    // and exported as CSV.
    void printPreviewAndExport()
    {
        QVERIFY(user->openStored(QStringLiteral("Gamma")));
        const QString pdf = inHome(QStringLiteral("Gamma.pdf"));
        user->answerDialog([pdf](QDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(qobject_cast<QPrintDialog*>(dialog));
            QVERIFY(name && name->isVisible());
            name->selectAll();
            QTest::keyClicks(name, pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(user->click(QStringLiteral("Drucken")));
        // The report is laid out first, behind a busy cursor.
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
        // Read until whole: the printer writes the file as it goes.
        QVERIFY(ViewHarness::waitFor([&] { return pdf::pageTexts(pdf).join(QString()).contains(QStringLiteral("Gamma")); }));

        int pages = 0;
        user->answerDialog([&pages](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Druckvorschau"));
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            QVERIFY(ViewHarness::waitFor([&] { return preview->pageCount() > 0; }));
            pages = preview->pageCount();
            dialog->reject();
        });
        QVERIFY(user->menu(QStringLiteral("Druckvorschau")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
        QVERIFY(pages >= 2);

        const QString csv = inHome(QStringLiteral("Gamma.csv"));
        user->answerFileDialog(csv);
        QVERIFY(user->menu(QStringLiteral("Exportieren")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
        QFile report(csv);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
        QVERIFY(text.contains(QStringLiteral("Gamma")));
        QVERIFY(text.contains(QStringLiteral("Tarvino Rix3 Weekly 2")));
    }

    // 16. Unsaved changes thrown away with "Änderungen ignorieren" before another project is
    // opened, from the stored projects and from a file: the stored project stays as it was.
    void discardedChangesStayDiscarded_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("stored project") << false;
        QTest::newRow("project file") << true;
    }
    void discardedChangesStayDiscarded()
    {
        QFETCH(bool, fromFile);
        QVERIFY(user->openStored(QStringLiteral("Gamma")));
        const QStringList stored = ProjectStore().switchTimes(QStringLiteral("Gamma"));
        const int hour = fromFile ? 14 : 7;
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, hour * 60, 2, hour * 60));
        QVERIFY(user->text(QStringLiteral("memoryLine")).endsWith(QStringLiteral(": %1/800").arg(stored.size() + 1)));

        if (fromFile)
            user->answerFileDialog(inHome(QStringLiteral("Beta.ot2")));
        QVERIFY(user->click(fromFile ? QStringLiteral("openFileButton") : QStringLiteral("newProjectButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("unsavedChangesPopup")));
        QCOMPARE(user->text(QStringLiteral("popupText")), QStringLiteral("Ihr Projekt enthält ungespeicherte Änderungen."));
        QVERIFY(user->click(QStringLiteral("Änderungen ignorieren")));
        if (fromFile) {
            QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
            QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("projectTitleName")) != QStringLiteral("Gamma"); }));
        } else {
            // The new project's page comes once the changes are dropped; the user opens from there.
            QVERIFY(user->waitForView(View::ProjectCreationView));
            QVERIFY(user->openStored(QStringLiteral("Beta")));
        }
        QCOMPARE(ProjectStore().switchTimes(QStringLiteral("Gamma")), stored);
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyHome test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_home.moc"
