#include "projectsample.h"
#include "storagefixture.h"
#include "storedrows.h"

#include <devices/ot2file.h>
#include <storage/astroproject.h>

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace storage;

// One project, one save: storing a project writes its own rows only, and dropping the pending
// changes gives every project back what the database holds of it.

namespace {

StorableRef<Program> weeklyOf(const Project& project)
{
    return project.constData()->constChannel(0)->constProgram(0);
}

// The switch times of the weekly program as their clipboard forms.
QStringList weeklyForms(const Project& project)
{
    QStringList forms;
    for (const SwitchTime& s : weeklyOf(project)->switches())
        forms.append(QString::fromUtf8(QJsonDocument(s.toJsonObject(SwitchTime::AllDays)).toJson(QJsonDocument::Compact)));
    return forms;
}

// Changes of the project kept in memory: a setting, a listed switch time's fields, one switch time
// removed and one added, a date range's end.
void editPending(Project& project)
{
    project.setClientName(QStringLiteral("Pending"));
    QList<SwitchTime> weekly = weeklyOf(project)->switches();
    weekly.first().setStartTime(4242);
    weekly.first().setState(SwitchTime::Off);
    weekly.removeLast();
    SwitchTime added(SwitchTime::Switch, SwitchTime::On, 60, 254);
    added.store();
    weekly.prepend(added);
    weeklyOf(project)->setSwitches(weekly);
    project.data()->channel(0)->program(3)->dateRanges().first().setDuration(99);
}

enum class Store { NewProject, Rename, Import };

} // namespace

Q_DECLARE_METATYPE(Store)

class TstPendingChanges : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void storingOneProjectKeepsAnothersRows_data()
    {
        QTest::addColumn<Store>("store");
        QTest::newRow("a new project") << Store::NewProject;
        QTest::newRow("another project renamed") << Store::Rename;
        QTest::newRow("a file imported") << Store::Import;
    }

    // The open project's edits are neither written with another project nor lost by it.
    void storingOneProjectKeepsAnothersRows()
    {
        QFETCH(Store, store);
        qint64 id = 0;
        qint64 otherId = 0;
        QStringList stored;
        {
            StorageFixture fixture(path());
            id = storedSample();
            Project other(11, QStringLiteral("Other"));
            QVERIFY(other.store());
            otherId = other.id();
            stored = storedRows(path(), id);
            Project project = fixture.projects().byId(id);
            editPending(project);
            QVERIFY(fixture.storage().isDirty());

            switch (store) {
            case Store::NewProject:
                QVERIFY(Project(101, QStringLiteral("New")).store());
                break;
            case Store::Rename:
                fixture.projects().byId(otherId).rename(QStringLiteral("Renamed"));
                QVERIFY(fixture.projects().updateProject(otherId));
                break;
            case Store::Import:
                QVERIFY(!fixture.projects().importOt2File(QStringLiteral("New"), fixture.projects().exportProject(otherId).result()).isNull());
                break;
            }
            QCOMPARE(storedRows(path(), id), stored);
            // The edits are still pending, and still in the project.
            QVERIFY(fixture.storage().isDirty());
            QCOMPARE(project.clientName(), QStringLiteral("Pending"));
            QCOMPARE(weeklyOf(project)->switches().at(1).startTime(), 4242);

            fixture.storage().discard();
            QVERIFY(!fixture.storage().isDirty());
        }
        StorageFixture restarted(path());
        QCOMPARE(storedRows(path(), id), stored);
        QCOMPARE(restarted.projects().projets().size(), store == Store::Rename ? 2 : 3);
        QCOMPARE(restarted.projects().byId(otherId).name(), store == Store::Rename ? QStringLiteral("Renamed") : QStringLiteral("Other"));
    }

    // The records the program holds get their stored values back; what joined them leaves.
    void discardKeepsTheStoredRecords()
    {
        StorageFixture fixture(path());
        const qint64 id = storedSample();
        Project project = fixture.projects().byId(id);
        const QList<SwitchTime> listed = weeklyOf(project)->switches();
        const QStringList forms = weeklyForms(project);
        const QStringList stored = storedRows(path(), id);
        editPending(project);

        fixture.storage().discard();
        QVERIFY(!fixture.storage().isDirty());
        QCOMPARE(weeklyOf(project)->switches(), listed);
        QCOMPARE(weeklyForms(project), forms);
        QCOMPARE(listed.first().startTime(), 28800);
        QCOMPARE(project.clientName(), QStringLiteral("Client"));
        QCOMPARE(project.constData()->constChannel(0)->constProgram(3)->dateRanges().first().duration(), 30);
        // Nothing is left to write, and nothing was written.
        QVERIFY(fixture.storage().save());
        QCOMPARE(storedRows(path(), id), stored);
    }

    void discardBringsBackEveryField_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < projectsample::fields().size(); ++i)
            QTest::newRow(projectsample::fields().at(i).name) << i;
    }

    // A stored project of defaults, every field changed and the changes dropped: every field reads
    // as stored, now and after a restart.
    void discardBringsBackEveryField()
    {
        QFETCH(int, field);
        const auto& value = projectsample::fields().at(field).value;
        qint64 id = 0;
        QVariant stored;
        {
            StorageFixture fixture(path());
            AstroProject project(Project(projectsample::Device, QStringLiteral("Sample")));
            // The programs the fields read, empty.
            project.data()->channel(0)->program(0);
            project.data()->channel(0)->program(3);
            project.data()->channel(2)->program(0);
            QVERIFY(project.store());
            id = project.id();
            stored = value(project);
            projectsample::fill(project);
            QVERIFY(fixture.storage().isDirty());
            fixture.storage().discard();
            QVERIFY(!fixture.storage().isDirty());
            QCOMPARE(value(project), stored);
        }
        StorageFixture restarted(path());
        QCOMPARE(value(AstroProject(restarted.projects().byId(id))), stored);
    }

private:
    QString path() const { return m_dir->filePath(QStringLiteral("projects.sqlite")); }

    static qint64 storedSample()
    {
        AstroProject project(Project(projectsample::Device, QStringLiteral("Sample")));
        projectsample::fill(project);
        return project.store() ? project.id() : 0;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TstPendingChanges)
#include "tst_pendingchanges.moc"
