// The device settings section of the project report.
#include "projectdocument.h"

#include "reporttexts.h"

#include <dateformatsetting.h>
#include <daysetting.h>
#include <sowirulesetting.h>

using namespace reporttext;

namespace {

const QString IndentedTable = QStringLiteral("margin-left:200px");
constexpr int FixedDateRule = 8;
constexpr int SecondsPerHour = 3600;
constexpr int HoursPerDay = 24;

QString dayText(int dayIndex) {
    return DaySetting(nullptr, dayIndex + 1).entryText(dayIndex + 1);
}

QString channelName(int channel) {
    return QStringLiteral("C%1").arg(channel + 1);
}

// "label    value" on a line.
void addLabelled(ReportSection& section, const QString& label, const QString& value) {
    section.addText(QStringLiteral("%1%3%2").arg(label, value, spaces()));
}

// One direction of a summer/winter change as a free rule or a fixed date.
struct Change {
    int week;
    int month;
    int hour;
    int weekDay;
    QDate date;
    bool fixed;
};

// The stored hour is the one the device settings show: the clock hour at which the change
// happens, read on the clock before it (Europe: 02:00 in spring, 03:00 summer time in autumn).
// Spring goes one hour on from it, autumn one hour back: "2h > 3h" and "3h > 2h".
QString hourText(int seconds, bool toSummer) {
    const int hour = seconds / SecondsPerHour;
    if (seconds < 0 || hour >= HoursPerDay)
        return QStringLiteral("-");
    const int after = toSummer ? hour + 1 : (hour + HoursPerDay - 1) % HoursPerDay;
    return QStringLiteral("%1h > %2h").arg(hour).arg(after);
}

QStringList changeColumns(bool fixed) {
    if (fixed)
        return {trText("Generic", "Datum"), trText("Generic", "Stunde")};
    return {trText("Generic", "Woche"), trText("Generic", "Monat"), trText("Generic", "Stunde"),
            trText("Generic", "Wochentag")};
}

} // namespace

void ProjectDocument::parseSettings() {
    ReportSection* settings = section(QStringLiteral("settings"));
    if (!settings)
        return;
    if (m_device.hasDateTimeSettings()) {
        writeTimeAndDate(*settings);
        writeSummerWinterChanges(*settings);
        settings->addBreaks(2);
    }
    if (m_device.hasVaccancy())
        writeHolidays(*settings);
    if (m_device.hasOptionSettings())
        writeOptions(*settings);
}

void ProjectDocument::writeTimeAndDate(ReportSection& section) {
    const int dateFormat = m_project.dateFormat() + 1;
    QList<ReportTable::Row> rows{
        {bold(trText("Program settings", "Zeit/Datum"))},
        {trText("Program settings", "Zeitformat"),
         m_project.timeFormat() == 1 ? trText("Export", "12 h") : trText("Export", "24 h")},
        {trText("Program settings", "Datumsformat"),
         DateFormatSetting(nullptr, dateFormat).entryText(dateFormat)},
        {trText("Program settings", "Erster Tag der Woche"), dayText(m_project.firstDayOfWeek())}};
    if (m_device.hasEasterRule())
        // The row is named as the device settings name the box; the box's first entry
        // "Standard" would leave the row without a name ("Standard,Standard").
        rows.append({trText("Astro settings", "Osterregel"),
                     m_project.easterRule() != 0 ? trText("Export", "Orthodoxe Kirche")
                                                 : trText("Export", "Standard")});
    const int rule = m_project.soWiRuleType();
    rows.append({trText("Program settings", "Sommer-/Winterregel"),
                 SoWiRuleSetting(nullptr, rule).deviceEntryText(rule, m_device)});
    section.addTable(ReportTable(rows, QStringLiteral("50%")));
}

void ProjectDocument::writeSummerWinterChanges(ReportSection& section) {
    const int rule = m_project.soWiRuleType();
    const bool custom = m_device.hasCustomDaylightSavingsRules();
    const bool ownRule = rule == m_device.soWiOwnRuleIndex();
    if (custom && rule == m_device.soWiCreateTableIndex() && !ownRule)
        return;
    bool toSummerFixed = false;
    bool toWinterFixed = false;
    if (custom && ownRule) {
        toSummerFixed = m_project.customWiSo() != 0;
        toWinterFixed = m_project.customSoWi() != 0;
    } else if (!custom) {
        toSummerFixed = toWinterFixed = rule == FixedDateRule;
    }
    const Change toSummer{m_project.wiSoWeek(),    m_project.wiSoMonth(), m_project.wiSoHour(),
                          m_project.wiSoWeekDay(), m_project.wiSoDate(),  toSummerFixed};
    const Change toWinter{m_project.soWiWeek(),    m_project.soWiMonth(), m_project.soWiHour(),
                          m_project.soWiWeekDay(), m_project.soWiDate(),  toWinterFixed};
    const QStringList weeks{QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3."),
                            QStringLiteral("4."), trText("Program settings", "Letzte", "Last week")};
    const auto values = [&](const Change& change, bool summer) {
        ReportTable::Row cells{change.fixed ? trText("Program settings", "Fixes Datum")
                                            : trText("Program settings", "Freie Regel")};
        if (change.fixed)
            return cells << formatDate(change.date, false) << hourText(change.hour, summer);
        return cells << entryOf(weeks, change.week) << QString::number(change.month + 1)
                     << hourText(change.hour, summer) << dayText(change.weekDay);
    };
    const auto titled = [](const QString& title, const QStringList& columns) {
        ReportTable::Row cells{title};
        for (const QString& column : columns)
            cells.append(column);
        return cells;
    };
    const QList<ReportTable::Row> rows{
        titled(trText("Export", "Winter ► Sommer"), changeColumns(toSummer.fixed)), values(toSummer, true),
        titled(trText("Export", "Sommer ► Winter"), changeColumns(toWinter.fixed)), values(toWinter, false)};
    section.addTable(ReportTable(rows, QStringLiteral("75%"), {{QStringLiteral("table"), IndentedTable}}));
}

void ProjectDocument::writeHolidays(ReportSection& section) {
    section.addOwnLine(bold(trText("Program settings", "Ferien")));
    const QString hour = trText("Generic", "Stunde");
    QList<ReportTable::Row> rows{{QString(), QString(), trText("Program settings", "Beginn"), hour,
                                  trText("Program settings", "Ende"), hour}};
    rows += channelRows(&ProjectDocument::holidayRow);
    section.addTable(ReportTable(rows, QStringLiteral("60%"), {{QStringLiteral("table"), IndentedTable}}));
    section.addBreaks(1);
}

void ProjectDocument::writeOptions(ReportSection& section) {
    const Styles indented{{QStringLiteral("table"), IndentedTable}};
    section.addOwnLine(bold(trText("Program settings", "Optionen")), 1);
    if (m_device.hasExtensionModule())
        addLabelled(section, trText("Program settings", "Erweiterungsmodul"),
                    m_project.extensionModule() ? activeText() : inactiveText());
    if (m_device.hasOperatingTime()) {
        section.addText(trText("Program settings", "Betriebsstunden"));
        section.addText(trText("Program settings", "Betriebsstundenzähler Serviceintervall"));
        section.addTable(
            ReportTable(channelRows(&ProjectDocument::operatingHoursRow), QStringLiteral("60%"), indented));
        section.addBreaks(1);
    }
    if (m_device.hasExternalInput()) {
        section.addText(trText("Program settings", "Externer Eingang"));
        section.addTable(
            ReportTable(channelRows(&ProjectDocument::externalInputRow), QStringLiteral("60%"), indented));
        section.addBreaks(1);
    }
    if (m_device.hasLcdIllumination())
        addLabelled(section, trText("Program settings", "LCD-Beleuchtung"),
                    m_project.lcdState() != 0 ? trText("Program settings", "Immer Ein", "LCD state")
                                              : trText("Program settings", "Nach 1 Minute aus", "LCD state"));
}

QList<ReportTable::Row>
ProjectDocument::channelRows(ReportTable::Row (ProjectDocument::*row)(const SettingRef&, int, bool) const) {
    QList<ReportTable::Row> rows;
    forEachChannelSetting([&](const SettingRef& setting, int channel, bool hasSetting) {
        rows.append((this->*row)(setting, channel, hasSetting));
    });
    return rows;
}

ReportTable::Row ProjectDocument::holidayRow(const SettingRef& setting, int channel, bool hasSetting) const {
    const int status = hasSetting ? setting->holidayStatus() : 0;
    ReportTable::Row cells{channelName(channel), status == 0   ? inactiveText()
                                                 : status == 1 ? offText()
                                                               : onText()};
    if (status > 0) {
        cells << formatDateTime(setting->holidayBegin(), true) << formatTime(setting->holidayBegin(), false)
              << formatDateTime(setting->holidayEnd(), true) << formatTime(setting->holidayEnd(), false);
    }
    return cells;
}

ReportTable::Row ProjectDocument::operatingHoursRow(const SettingRef& setting, int channel,
                                                    bool hasSetting) const {
    ReportTable::Row cells{channelName(channel),
                           QStringLiteral("%1 h").arg(hasSetting ? setting->operatingHours() : 0)};
    if (m_device.hasSignalFunction()) {
        const int signalled = hasSetting ? setting->signaling() : 0;
        cells << trText("Program settings", "Signalisierung auf")
              << (signalled > 0 ? QStringLiteral("C%1").arg(signalled) : QStringLiteral("-"));
    }
    return cells;
}

ReportTable::Row ProjectDocument::externalInputRow(const SettingRef& setting, int channel,
                                                   bool hasSetting) const {
    const int function = hasSetting ? setting->externalInputFunction() : 0;
    const QString text = function == 1   ? trText("Export", "Taster")
                         : function != 0 ? trText("Export", "Schalter")
                                         : inactiveText();
    return {channelName(channel), text};
}
