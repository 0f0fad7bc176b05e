#include "projectsample.h"
#include "storagefixture.h"
#include "storedrows.h"

#include <devices/deviceservice.h>
#include <storage/astroproject.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace storage;

// Rows of the store that the project's model cannot hold (planted by another program, a damaged
// file or an older version): the project reads without them, says so in the log, and leaves them
// in the file as they are.
class TstModelRows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsOutsideTheModelAreLeftOut_data();
    void rowsOutsideTheModelAreLeftOut();

private:
    QString path() const { return m_dir->filePath("projects.sqlite"); }
    // Copies the first row of the table with one column changed; the id of the copy.
    qint64 plant(const QString& table, const QString& column, const QString& value);

    devices::DeviceService m_devices;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstModelRows::initTestCase()
{
    devices::DeviceService::m_instance = &m_devices;
    QVERIFY(m_devices.init(":/data/devices.json"));
    QVERIFY(m_devices.exists(projectsample::Device));
}

void TstModelRows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

qint64 TstModelRows::plant(const QString& table, const QString& column, const QString& value)
{
    const QString connection = QStringLiteral("planting");
    qint64 id = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path());
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM %1 ORDER BY id LIMIT 1").arg(table));
        query.exec(QStringLiteral("UPDATE copied SET id = NULL, position = 99, %1 = %2").arg(column, value));
        query.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM copied").arg(table));
        id = query.lastInsertId().toLongLong();
    }
    QSqlDatabase::removeDatabase(connection);
    return id;
}

void TstModelRows::rowsOutsideTheModelAreLeftOut_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("read");

    // The model has 4 channels and 17 programs.
    QTest::newRow("a copy as it is") << "switch_times" << "position" << "99" << true;
    QTest::newRow("channel 99") << "switch_times" << "channel" << "99" << false;
    QTest::newRow("channel 4") << "switch_times" << "channel" << "4" << false;
    QTest::newRow("channel -7") << "switch_times" << "channel" << "-7" << false;
    QTest::newRow("program 999") << "switch_times" << "program" << "999" << false;
    QTest::newRow("program 17") << "switch_times" << "program" << "17" << false;
    QTest::newRow("pulse of 999999 s") << "switch_times" << "puls_time" << "999999" << false;
    QTest::newRow("type 9") << "switch_times" << "type" << "9" << false;
    QTest::newRow("start beyond switched off") << "switch_times" << "start_time" << "86401" << false;
    QTest::newRow("start days beyond a byte") << "switch_times" << "start_days" << "256" << false;
    QTest::newRow("pause beyond an int") << "switch_times" << "pause_time" << "4294967301" << false;
    QTest::newRow("switched off") << "switch_times" << "start_time" << "86400" << true;
    QTest::newRow("date range copied") << "date_ranges" << "position" << "99" << true;
    QTest::newRow("end in year 673 million") << "date_ranges" << "end_date" << "245809923926" << false;
    QTest::newRow("start in 1999") << "date_ranges" << "start_date" << "2451544" << false;
    QTest::newRow("end time past the day") << "date_ranges" << "end_msecs" << "86400000" << false;
    QTest::newRow("date range type 42") << "date_ranges" << "type" << "42" << false;
    QTest::newRow("date range in channel 99") << "date_ranges" << "channel" << "99" << false;
    QTest::newRow("repeat beyond 16 bits") << "date_ranges" << "repeat_days" << "40000" << false;
}

void TstModelRows::rowsOutsideTheModelAreLeftOut()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(bool, read);
    qint64 id = 0;
    int entries = 0;
    {
        StorageFixture fixture(path());
        QVERIFY(fixture.isOpen());
        AstroProject project(Project(projectsample::Device, "Sample"));
        projectsample::fill(project);
        QVERIFY(project.store());
        id = project.id();
        entries = project.constData()->memoryCount();
    }
    const qint64 planted = plant(table, column, value);
    QVERIFY(planted > 0);
    const QStringList stored = storedRows(path(), id);

    StorageFixture restarted(path());
    if (!read)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("row %1 .*outside its model").arg(planted)));
    Project project = restarted.projects().byId(id);
    QCOMPARE(project.constData()->memoryCount(), entries + (read ? 1 : 0));
    QVERIFY(!restarted.storage().isDirty());
    QCOMPARE(storedRows(path(), id), stored);

    // A save of the project writes what the user sees and leaves the planted row as it is.
    project.setClientName(QStringLiteral("Saved"));
    QVERIFY(restarted.storage().save());
    const QStringList saved = storedRows(path(), id);
    QVERIFY(saved.first().contains(QStringLiteral("Saved")));
    if (!read) {
        const QString plantedRow = stored.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(planted))).value(0);
        QVERIFY(!plantedRow.isEmpty());
        QVERIFY(saved.contains(plantedRow));
    }
}

QTEST_GUILESS_MAIN(TstModelRows)
#include "tst_modelrows.moc"
