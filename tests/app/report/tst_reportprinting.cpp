#include "csvreader.h"
#include "printtestsupport.h"
#include "projectsfixture.h"
#include "reportfixture.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include "astroprojectcontroller.h"
#include "calendarsettings.h"
#include "channelindexes.h"
#include "coordinatessettingscontroller.h"
#include "exportfiles.h"
#include "printservice.h"
#include "projectcontroller.h"
#include "projectdocument.h"
#include "projectfiles.h"

#include <countries/countryservice.h>
#include <devices/eepromservice.h>
#include <devicesim/simulateddevice.h>
#include <storage/channel.h>
#include <storage/channelsetting.h>
#include <storage/daterange.h>
#include <storage/luxvalues.h>
#include <storage/program.h>
#include <storage/programdata.h>
#include <storage/switchtime.h>

namespace {

const QString AwkwardName = QStringLiteral("A, \"B\" <b>& d|e");

// The report as the project controller makes it: with the open project's location.
QStringList filledLines(const storage::Project& project, const CoordinatesSettingsController* openLocation = nullptr) {
    QStringList lines;
    for (const QStringList& record : filledRecords(ProjectDocument(project, openLocation).toCsv()))
        lines.append(record.join(u','));
    return lines;
}

// The records of one part of the report: from its title to the next title.
QList<QStringList> partOf(const QList<QStringList>& records, const QString& title) {
    QList<QStringList> part;
    bool inside = false;
    for (const QStringList& record : records) {
        const bool heading = record.size() == 1 && (record.first().startsWith(QLatin1String("Kanal ")) ||
                                                    record.first() == QStringLiteral("Einstellungen Gerät"));
        if (heading)
            inside = record.first() == title;
        else if (inside)
            part.append(record);
    }
    return part;
}

bool holds(const QList<QStringList>& records, const std::function<bool(const QStringList&)>& match) {
    return std::any_of(records.cbegin(), records.cend(), match);
}

// A twilight channel's light values in one row or seven, as the model keeps them, and its delays.
void checkLightSettings(const devices::Device& device, storage::Project project, int channel,
                        const QList<QStringList>& part) {
    const QStringList shortDays = CalendarSettings::instance().shortWeekDaysUnordered();
    const auto setting = project.setting(channel);
    const bool perWeekday = device.luxSettingType() == 2;
    const auto lux = setting->luxValuesConst();
    int dayRows = 0;
    for (const QStringList& r : part)
        dayRows += r.size() == 3 && shortDays.contains(r.value(0)) ? 1 : 0;
    QCOMPARE(dayRows, perWeekday ? 7 : 0);
    for (int day = 0; day < (perWeekday ? 7 : 1); ++day) {
        const auto values = lux.value(day);
        const QStringList row{perWeekday ? shortDays.at(day) : QString(),
                              QStringLiteral("%1 lx").arg(values.isNull() ? 0 : values->luxOnValue()),
                              QStringLiteral("%1 lx").arg(values.isNull() ? 0 : values->luxOffValue())};
        QVERIFY2(part.contains(row), qPrintable(row.join(u',')));
    }
    const auto delay = [](int seconds) {
        return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    };
    QVERIFY(part.contains(QStringList({delay(setting->delaySunrise()), delay(setting->delaySunset())})));
}

// Every switch time and date range of the channel's programs, each a row with its number and
// start time.
void checkPrograms(const devices::Device& device, const storage::StorableRef<storage::Channel>& record,
                   const QList<QStringList>& part) {
    // A row of that number with the start time in that column (and of that many fields, 0 for any).
    const auto holdsRow = [&](int number, int column, const QString& start, int fields) {
        return holds(part, [&](const QStringList& r) {
            return r.value(0) == QString::number(number) && r.value(column) == start &&
                   (fields == 0 || r.size() == fields);
        });
    };
    for (int program = 0; program < device.programms(); ++program) {
        if (!record->hasProgram(program))
            continue;
        const QString where = QStringLiteral("program %1, row %2");
        const auto switches = record->constProgram(program)->switches();
        for (int i = 0; i < switches.size(); ++i) {
            const QString format =
                switches.at(i).type() == 1 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
            const QString start = switches.at(i).startQTime().toString(format);
            QVERIFY2(holdsRow(i + 1, 3, start, 0), qPrintable(where.arg(program).arg(i + 1)));
        }
        const auto ranges = record->constProgram(program)->dateRanges();
        for (int i = 0; i < ranges.size(); ++i) {
            const QString start = ranges.at(i).startDate().time().toString(QStringLiteral("hh:mm"));
            QVERIFY2(holdsRow(i + 1, 9, start, 16), qPrintable(where.arg(program).arg(i + 1)));
        }
    }
}

// What the report must show of the project, read from its records: every switch time and date
// range of every channel (those of the extension module too), the light values and delays of a
// twilight channel, and a holiday row per channel.
void checkAgainstRecords(const storage::Project& project, const QList<QStringList>& records) {
    const devices::Device device = devices::DeviceService::instance().deviceByOt2Number(project.device());
    const storage::StorableRef<storage::ProgramData> data = project.constData();
    const QList<QStringList> settings = partOf(records, QStringLiteral("Einstellungen Gerät"));
    for (const int channel : ChannelIndexes::of(device.kanals(), project.extensionModule())) {
        const QString title = QStringLiteral("Kanal %1").arg(channel + 1);
        const QString row = QStringLiteral("C%1").arg(channel + 1);
        const QList<QStringList> part = partOf(records, title);
        QVERIFY2(!part.isEmpty(), qPrintable(title));
        QVERIFY2(holds(settings, [&](const QStringList& r) { return r.value(0) == row; }), qPrintable(row));
        if (device.isNocta() && storage::Project(project).hasChannelSetting(channel))
            checkLightSettings(device, project, channel, part);
        if (!data.isNull() && data->hasChannel(channel))
            checkPrograms(device, data->constChannel(channel), part);
        if (QTest::currentTestFailed())
            return;
    }
}

QString readUtf8(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The report of the open project printed and exported through the main controller.
class TestReportPrinting : public QObject {
    Q_OBJECT

private slots:
    void init() {
        countryService = std::make_unique<countries::CountryService>();
        countries::CountryService::m_instance = countryService.get();
        countryService->init();
        projects = std::make_unique<ProjectsFixture>();
        calendar = std::make_unique<CalendarSettings>();
        printService = std::make_unique<PrintService>();
        pdfPath = folder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentTestFunction()));
        printService->printer()->setOutputFileName(pdfPath);
    }
    void cleanup() {
        ExportFiles::setSaveFileChooser({});
        printService.reset();
        calendar.reset();
        projects.reset();
        countryService.reset();
    }

    // The open project's location is what its coordinates controller shows.
    void astroSectionOfTheOpenProjectReadsItsCoordinates() {
        auto* open = qobject_cast<AstroProjectController*>(openProject(ReportFixture::Astro2));
        QVERIFY(open);
        CoordinatesSettingsController* coordinates = open->coordinatesController();
        QVERIFY(!coordinates->cityName().isEmpty());
        const QStringList lines = filledLines(open->project(), open->openLocation());
        QVERIFY(lines.contains(QStringLiteral("Land,%1").arg(coordinates->countryName())));
        QVERIFY(lines.contains(QStringLiteral("Stadt,%1").arg(coordinates->cityName())));
        QVERIFY(lines.contains(QStringLiteral("Länderliste,Aktiv")));
    }

    // Another project is matched from its own coordinates and city key, and nothing changes.
    void astroSectionOfAnotherProjectShowsItsOwnCity() {
        auto* open = qobject_cast<AstroProjectController*>(openProject(ReportFixture::Astro2));
        QVERIFY(open);
        CoordinatesSettingsController* coordinates = open->coordinatesController();
        const QString openCity = coordinates->cityName();
        const double openLatitude = coordinates->latitude();
        QVERIFY(openCity != QLatin1String("Berlin"));

        storage::AstroProject other(storage::Project(ReportFixture::Astro2, QStringLiteral("Berlin")));
        other.setLatitude(52.520008);
        other.setLongitude(13.41053);
        other.setTimezone(13);
        other.setFirstChar(66);
        other.setChecksum(188);
        QVERIFY(projects->storageService->save());
        QVERIFY(!projects->storageService->isDirty());
        const QStringList lines = filledLines(other);
        QVERIFY(!projects->storageService->isDirty());
        QVERIFY(lines.contains(QStringLiteral("Land,Deutschland")));
        QVERIFY(lines.contains(QStringLiteral("Stadt,Berlin")));
        QCOMPARE(other.latitude(), 52.520008);
        QCOMPARE(other.checksum(), 188);
        QCOMPARE(coordinates->cityName(), openCity);
        QCOMPARE(coordinates->latitude(), openLatitude);
        // Reporting the open project changes nothing either.
        filledLines(open->project(), open->openLocation());
        QVERIFY(!projects->storageService->isDirty());
    }

    // The report of projects of every kind, made in the program, read back from their file and
    // from a device's memory, holds every switch time, date range and setting of the project.
    void reportHoldsEveryRecord_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("origin");
        for (const QString& origin :
             {QStringLiteral("program"), QStringLiteral("file"), QStringLiteral("device")}) {
            QTest::addRow("extension module, %s", qPrintable(origin)) << ReportFixture::Weekly4 << origin;
            QTest::addRow("one light setting, %s", qPrintable(origin)) << 73 << origin;
            QTest::addRow("seven light settings and an empty channel, %s", qPrintable(origin))
                << 74 << origin;
        }
    }
    void reportHoldsEveryRecord() {
        QFETCH(int, model);
        QFETCH(QString, origin);
        ProjectController* open = openProject(model);
        QVERIFY(open);
        storage::Project project = open->project();
        fillEveryKind(project);
        if (origin != QLatin1String("program")) {
            const devices::Ot2File file = project.buildFile(false).result();
            devices::Ot2File back;
            if (origin == QLatin1String("file")) {
                QVERIFY(ProjectFiles::read(ProjectFiles::toBytes(file), &back));
            } else {
                devices::EepromService eeprom;
                devicesim::SimulatedDevice device(devices::DeviceService::instance().deviceByOt2Number(model),
                                                  QStringLiteral("SN-53"));
                device.setMemory(device.activeBankAddress(), eeprom.projectToBytes(file));
                back = eeprom.bytesToOt2(device.activeImage(), model);
            }
            project = projects->projectService->importOt2File(QStringLiteral("Zurück"), back);
        }
        const QList<QStringList> records = filledRecords(ProjectDocument(project).toCsv());
        checkAgainstRecords(project, records);
    }

    void nothingHappensWithoutAnOpenProject() {
        bool asked = false;
        ExportFiles::setSaveFileChooser([&](const QString&) {
            asked = true;
            return folder.filePath(QStringLiteral("none.csv"));
        });
        ModalAnswer answer(true);
        projects->mainController->printDocument(false);
        projects->mainController->printDocument(true);
        QVERIFY(!projects->mainController->csvExport());
        QCOMPARE(answer.answers(), 0);
        QVERIFY(!asked);
        QVERIFY(!printService->document());
    }

    void printedReportHasEveryPageWithHeaderAndFooter() {
        openProject(ReportFixture::Weekly8);
        ModalAnswer answer(true);
        projects->mainController->printDocument(false);
        // The report is laid out in a worker thread: the window shows a busy cursor meanwhile.
        QVERIFY(printService->isPreparing());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTRY_COMPARE(answer.answers(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(pdf::infoLine(pdfPath, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
        // The metadata share page 1; each of the eight channels and the settings have a page.
        const QStringList pages = pdf::pageTexts(pdfPath);
        QVERIFY2(pages.size() == 10, qPrintable(pages.join(QStringLiteral("\n=====\n"))));
        for (int page = 1; page <= pages.size(); ++page) {
            const QString& text = pages.at(page - 1);
            QVERIFY2(text.contains(QLatin1String("TARVINO rix2/rix3")), qPrintable(text));
            QVERIFY(text.contains(QLatin1String("Zorvik AG")));
            QVERIFY2(text.contains(QStringLiteral("Page %1 of 10").arg(page)), qPrintable(text));
        }
        QVERIFY(pages.at(0).contains(QLatin1String("Projekt")));
        QVERIFY(pages.at(0).contains(QLatin1String("Ersteller")));
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(pages.at(channel).contains(QStringLiteral("Kanal %1").arg(channel)));
        QVERIFY(pages.at(9).contains(QStringLiteral("Einstellungen Gerät")));
        // The report lives on in the print service.
        QVERIFY(printService->document());
    }

    void userTextsPrintAsTyped() {
        ProjectController* project = openProject(ReportFixture::Weekly4);
        storage::Project record = project->project();
        record.setProjectTitle(QStringLiteral("X <y> & z"));
        record.setClientAddress(QStringLiteral("Am Markt 1\n12345 Musterstadt"));
        ModalAnswer answer(true);
        projects->mainController->printDocument(false);
        QTRY_COMPARE(answer.answers(), 1);
        const QString first = pdf::pageTexts(pdfPath).value(0);
        QVERIFY2(first.contains(AwkwardName), qPrintable(first));
        QVERIFY(first.contains(QLatin1String("X <y> & z")));
        // The address keeps its two lines.
        const qsizetype street = first.indexOf(QLatin1String("Am Markt 1"));
        const qsizetype town = first.indexOf(QLatin1String("12345 Musterstadt"));
        QVERIFY(street >= 0 && town > street);
        QVERIFY(first.mid(street, town - street).contains(u'\n'));
    }

    // Without a printer the dialog proposes a PDF file named after the project in the documents
    // folder, and the PDF carries the project's name as its title.
    void printedPdfIsNamedAfterTheProject() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("A printer is installed: the print dialog proposes it, not a file");
        printService->printer()->setOutputFileName(QString());
        openProject(ReportFixture::Weekly4);
        ModalAnswer answer(true);
        projects->mainController->printDocument(false);
        QTRY_COMPARE(answer.answers(), 1);
        const QString proposed =
            ExportFiles::documentsFilePath(ExportFiles::safeFileName(AwkwardName) + QStringLiteral(".pdf"));
        QCOMPARE(printService->printer()->outputFileName(), proposed);
        QCOMPARE(pdf::infoLine(proposed, QStringLiteral("Title")), AwkwardName);
        QFile::remove(proposed);
    }

    void previewShowsTheReport() {
        openProject(ReportFixture::Weekly8);
        int pages = 0;
        ModalAnswer answer(false, [&](QDialog* dialog) {
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                pages = preview->pageCount();
        });
        projects->mainController->printDocument(true);
        QTRY_COMPARE(answer.answers(), 1);
        QCOMPARE(pages, 10);
        QVERIFY(!QFile::exists(pdfPath));
    }

    void csvExportWritesTheReport() {
        openProject(ReportFixture::Weekly4);
        QString suggested;
        const QString path = folder.filePath(QStringLiteral("report.csv"));
        ExportFiles::setSaveFileChooser([&](const QString& proposed) {
            suggested = proposed;
            return path;
        });
        QSignalSpy failed(projects->mainController.get(), &MainController::writeFailed);
        QVERIFY(projects->mainController->csvExport());
        QCOMPARE(failed.count(), 0);
        QVERIFY(suggested.endsWith(QStringLiteral("/%1.csv").arg(AwkwardName)));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Marked as UTF-8 for spreadsheets.
        QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> records = filledRecords(readUtf8(path));
        QVERIFY(records.contains(QStringList({QStringLiteral("Dateiname:"), AwkwardName})));
        QVERIFY(records.contains(
            QStringList({QStringLiteral("Gerät:"), QStringLiteral("Tarvino Rix2 Weekly 4")})));
        QVERIFY(records.contains(QStringList({QStringLiteral("Kanal 4")})));
    }

    void cancelledCsvExportWritesNothing() {
        openProject(ReportFixture::Weekly4);
        int asked = 0;
        ExportFiles::setSaveFileChooser([&](const QString&) {
            ++asked;
            return QString();
        });
        const QStringList before = QDir(folder.path()).entryList();
        QSignalSpy failed(projects->mainController.get(), &MainController::writeFailed);
        QVERIFY(!projects->mainController->csvExport());
        QCOMPARE(asked, 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(QDir(folder.path()).entryList(), before);
    }

    void failedCsvExportIsReported() {
        openProject(ReportFixture::Weekly4);
        const QString path = folder.filePath(QStringLiteral("missing/folder/report.csv"));
        ExportFiles::setSaveFileChooser([&](const QString&) { return path; });
        QSignalSpy failed(projects->mainController.get(), &MainController::writeFailed);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^>> Couldn't save csv export at %1, error code: \\d+ - .+")
                                   .arg(QRegularExpression::escape(path))));
        QVERIFY(!projects->mainController->csvExport());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), path);
        QVERIFY(!QFile::exists(path));
    }

private:
    // Switch times of every type on the first channel, one on the extension module's sixth, date
    // ranges in an extra program, light values of every day the model keeps, delays and a holiday
    // period; the second channel of a twilight model keeps settings without switch times.
    static void fillEveryKind(storage::Project& project) {
        using storage::SwitchTime;
        const devices::Device device = devices::DeviceService::instance().deviceByOt2Number(project.device());
        const auto data = project.data();
        SwitchTime pulse(SwitchTime::Impuls, SwitchTime::On, 7 * 3600 + 15, 1 << 7);
        pulse.setPulsTime(5);
        data->channel(0)->program(0)->setSwitches(
            {SwitchTime(SwitchTime::Switch, SwitchTime::On, 5 * 3600, SwitchTime::AllDays), pulse,
             SwitchTime(SwitchTime::Switch, SwitchTime::Off, 22 * 3600 + 30 * 60, 1 << 2)});
        if (device.programms() > 1) {
            storage::DateRange range(storage::DateRange::FixYear);
            range.setStartDate(QDateTime(QDate(2026, 12, 24), QTime(12, 0), Qt::UTC));
            range.setEndDate(QDateTime(QDate(2026, 12, 27), QTime(6, 0), Qt::UTC));
            data->channel(0)->program(1)->setDateRanges({range});
            data->channel(0)->program(1)->setSwitches(
                {SwitchTime(SwitchTime::Switch, SwitchTime::On, 9 * 3600, 1 << 1)});
        }
        if (device.hasExtensionModule()) {
            project.setExtensionModule(true);
            data->channel(5)->program(0)->setSwitches(
                {SwitchTime(SwitchTime::Switch, SwitchTime::On, 6 * 3600 + 45 * 60, 1 << 6)});
        }
        for (int channel = 0; channel < device.kanals(); ++channel) {
            const auto setting = project.setting(channel);
            setting->setDelaySunrise(90 + channel);
            setting->setDelaySunset(3690 + channel);
            setting->setHolidayStatus(1);
            setting->setHolidayBegin(QDateTime(QDate(2026, 7, 20), QTime(6, 0), Qt::UTC));
            setting->setHolidayEnd(QDateTime(QDate(2026, 8, 7), QTime(18, 30), Qt::UTC));
            const int days = device.luxSettingType() == 2 ? 7 : device.isNocta() ? 1 : 0;
            for (int day = 0; day < days; ++day) {
                setting->luxValuesByDay(day)->setLuxOnValue(10 + day + channel * 100);
                setting->luxValuesByDay(day)->setLuxOffValue(200 + day + channel * 100);
            }
        }
    }

    ProjectController* openProject(int model) {
        if (!projects->mainController->createProject(model, AwkwardName))
            return nullptr;
        return projects->mainController->currentProject();
    }

    QTemporaryDir folder;
    QString pdfPath;
    std::unique_ptr<countries::CountryService> countryService;
    std::unique_ptr<ProjectsFixture> projects;
    std::unique_ptr<PrintService> printService;
    std::unique_ptr<CalendarSettings> calendar;
};

QTEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
