// The channel sections of the project report: astro and light settings, and per program its
// switch times and date ranges.
#include "projectdocument.h"

#include "reportlogging.h"
#include "reporttexts.h"

#include <calendarsettings.h>
#include <daterangecontroller.h>

#include <holidays/holidaysetservice.h>
#include <storage/channel.h>
#include <storage/luxvalues.h>
#include <storage/programdata.h>
#include <utils/wallclock.h>

#include <bit>

using namespace reporttext;

namespace {

const QString HalfWidth = QStringLiteral("50%");
const QString Centered = QStringLiteral("text-align: center;");
// A thin grid round every cell.
const QString TableStyle = QStringLiteral("border: 1px solid black;");
const QString CellStyle = QStringLiteral("padding-left: 5px; padding-right: 5px;");
const QString LeftPadded = QStringLiteral("text-align:left;padding-left:5px;");
constexpr int DaysOfWeek = 7;
constexpr int SecondsPerDay = 86400;
// The catalogue's light setting of models that keep one per weekday; any other keeps one for all.
constexpr int LuxPerWeekday = 2;

using HeadCell = ReportTable::HeadCell;

// The names of the days whose flag is set, an empty cell for the others; seven cells whatever
// the lists hold.
QStringList dayCells(const QList<bool>& flags, const QStringList& names) {
    QStringList cells;
    for (int day = 0; day < DaysOfWeek; ++day)
        cells.append(flags.value(day) ? names.value(day) : QString());
    return cells;
}

// The program's calendar settings name the days; without them the day cells stay empty.
QStringList weekDayNames(QStringList (CalendarSettings::*names)() const) {
    if (!CalendarSettings::hasInstance()) {
        qCWarning(reportLog) << ">> No calendar settings: the report names no weekdays";
        return {};
    }
    return (CalendarSettings::instance().*names)();
}

QStringList shortWeekDays() {
    return weekDayNames(&CalendarSettings::shortWeekDaysUnordered);
}
QStringList longWeekDays() {
    return weekDayNames(&CalendarSettings::longWeekDaysUnordered);
}

QString switchTypeText(int type) {
    switch (type) {
    case 0:
        return trText("SwitchTimeTable", "Schaltzeit");
    case 1:
        return trText("Information PopUp", "Impuls");
    case 2:
        return trText("Information PopUp", "Zyklus");
    case 3:
        return trText("Export", "Fix");
    default:
        return {};
    }
}

// 1 endless; else the highest of the day bits, 128 Monday down to 2 Sunday.
QString endDayText(int endDay, const QStringList& weekDays) {
    if (endDay == 1)
        return trText("Generic", "Endlos");
    if (endDay <= 1)
        return {};
    const int bit = std::bit_width(static_cast<unsigned>(endDay)) - 1;
    return bit <= DaysOfWeek ? weekDays.value(DaysOfWeek - bit) : QString();
}

QString dateRangeTypeText(int type) {
    switch (type) {
    case 0:
        return trText("Program settings", "Fixes Datum");
    case 1:
        return trText("Extra program", "Fixes Datum jedes Jahr");
    case 2:
        return trText("DateRangeTable", "Osterregel");
    case 3:
        return trText("DateRangeTable", "Serienmuster");
    case 4:
        return trText("DateRangeTable", "Wochentagsregel");
    case 5:
        return trText("DateRangeTable", "Chinesisches Neujahr");
    default:
        return {};
    }
}

QString easterText(int offset) {
    switch (offset) {
    case -2:
        return trText("Easter rules", "Karfreitag", "Karfreitag");
    case -1:
        return trText("Easter rules", "1 Tag vor Ostersonntag");
    case 0:
        return trText("Easter rules", "Ostersonntag");
    case 1:
        return trText("Easter rules", "Ostermontag");
    case 39:
        return trText("Easter rules", "Christi Himmelfahrt");
    case 49:
        return trText("Easter rules", "Pfingstsonntag");
    case 50:
        return trText("Easter rules", "Pfingstmontag");
    case 60:
        return trText("Easter rules", "Fronleichnam");
    default:
        return offset < 0
                   ? trText("Easter rules", "%1 Tag(e) vor Ostersonntag", nullptr, -offset).arg(-offset)
                   : trText("Easter rules", "%1 Tag(e) nach Ostersonntag", nullptr, offset).arg(offset);
    }
}

QString chineseNewYearText(int offset) {
    if (offset < 0)
        return trText("Cny rules", "%1 Tag(e) vor Chinese NY", nullptr, -offset).arg(-offset);
    if (offset == 0)
        return trText("Cny rules", "Chinesisches Neujahr");
    return trText("Cny rules", "%1 Tag(e) nach Chinese NY", nullptr, offset).arg(offset);
}

QString weekRuleText(const storage::DateRange& range) {
    if (range.weekRuleDay() < 1 || range.weekRuleDay() > DaysOfWeek)
        return QStringLiteral("-");
    const QStringList occurrences{trText("Week rules", "Erster"), trText("Week rules", "Zweiter"),
                                  trText("Week rules", "Dritter"), trText("Week rules", "Vierter"),
                                  trText("Week rules", "Letzter")};
    const QStringList months{
        trText("Week rules", "jeden Monat"),  trText("Week rules", "im Januar"),  trText("Week rules", "im Februar"),
        trText("Week rules", "im März"),      trText("Week rules", "im April"),   trText("Week rules", "im Mai"),
        trText("Week rules", "im Juni"),      trText("Week rules", "im Juli"),    trText("Week rules", "im August"),
        trText("Week rules", "im September"), trText("Week rules", "im Oktober"), trText("Week rules", "im November"),
        trText("Week rules", "im Dezember")};
    return QStringLiteral("%1 %2 %3")
        .arg(entryOf(occurrences, range.weekRuleDay() - 1),
             entryOf(longWeekDays(), range.weekRuleWeekDay() - 1), entryOf(months, range.weekRuleMonth()));
}

// The two head rows of a switch-time table: number, type, state and time, then the weekdays,
// the astro layout's end time and weekdays, or the pulse and cycle columns.
QList<QList<HeadCell>> switchTimeHead(const QStringList& weekDays, bool weekdayColumns, bool plainPulseCycle,
                                      bool astroLayout) {
    const QString hoursMinutes = trText("DateRangeTable", "hh:mm");
    const QString withSeconds = trText("SwitchTimeTable", "hh:mm:ss");
    QList<HeadCell> first{{trText("SwitchTimeTable", "Nr.")},
                          {trText("Generic", "Typ")},
                          {trText("SwitchTimeTable", "Status")}};
    QList<HeadCell> second{{QString()}, {QString()}, {QString()}, {astroLayout ? hoursMinutes : withSeconds}};
    if (astroLayout) {
        const int span = weekdayColumns ? DaysOfWeek + 1 : 1;
        first +=
            QList<HeadCell>{{trText("Astro", "Startzeitpunkt"), span}, {trText("Astro", "Dauer bis"), span}};
    } else {
        first.append(HeadCell{trText("Generic", "Uhrzeit")});
        if (weekdayColumns)
            first.append(HeadCell{trText("Generic", "Wochentag"), DaysOfWeek});
    }
    const auto appendDays = [&] {
        for (const QString& name : dayCells(QList<bool>(DaysOfWeek, true), weekDays))
            second.append(HeadCell{name});
    };
    if (weekdayColumns)
        appendDays();
    if (astroLayout) {
        second.append(HeadCell{hoursMinutes});
        if (weekdayColumns)
            appendDays();
    }
    if (plainPulseCycle) {
        const QString end = trText("Program settings", "Ende");
        first += QList<HeadCell>{{trText("Information PopUp", "Impuls")},
                                 {trText("Export", "Zyklus Impuls")},
                                 {trText("Generic", "Pause")},
                                 {end},
                                 {end}};
        second += QList<HeadCell>{{trText("DateRangeTable", "mm:ss")},
                                  {withSeconds},
                                  {withSeconds},
                                  {hoursMinutes},
                                  {trText("Generic", "Wochentag")}};
    }
    return {first, second};
}

} // namespace

void ProjectDocument::writeChannels() {
    const storage::StorableRef<storage::ProgramData> data =
        m_project.hasProgramData() ? m_project.constData() : storage::StorableRef<storage::ProgramData>();
    for (const int channel : channels()) {
        ReportSection& section = *this->section(channelSectionName(channel));
        const bool held = !data.isNull() && data->hasChannel(channel);
        const storage::StorableRef<storage::Channel> record =
            held ? data->constChannel(channel) : storage::StorableRef<storage::Channel>();
        const bool astro = held && record->function() == 1;
        if (astro)
            writeChannelAstro(section, channel);
        // The light values and delays are the channel's settings, whether it has switch times or not.
        if (m_device.isNocta())
            writeLightSettings(section, channel);
        if (data.isNull())
            continue;
        if (!held) {
            section.addBreaks(1);
            section.addText(emptyText());
            continue;
        }
        if (!m_device.isNocta()) {
            const QString function =
                astro ? trText("Export", "Astroprogramm") : trText("Extra program", "Schaltprogramm");
            section.addOwnLine(QStringLiteral("%1%4%2: %3")
                                   .arg(trText("ProgramView", "Standardprogramm"),
                                        trText("Generic", "Funktion"), function, spaces()),
                               0, ReportSection::Style::Heading3);
        }
        for (int program = 0; program < m_device.programms(); ++program) {
            if (record->hasProgram(program))
                writeProgram(section, program, record->constProgram(program), m_device.isNocta() || astro);
        }
    }
}

void ProjectDocument::writeChannelAstro(ReportSection& section, int channel) {
    if (!m_project.hasChannelSetting(channel))
        return;
    const SettingRef setting = m_project.setting(channel);
    if (m_device.hasAstroTime()) {
        const QStringList times{trText("Astro settings", "Sonnenuntergang"),
                                trText("Astro settings", "Dämmerung"),
                                trText("Astro settings", "Dunkelheit")};
        section.addTable(ReportTable(
            {{bold(trText("Astro settings", "Astrozeitpunkt"))}, {entryOf(times, setting->astroTime())}},
            HalfWidth));
        section.addBreaks(1);
    }
    const QString minutes = QStringLiteral("%1 %2");
    section.addTable(
        ReportTable({{bold(trText("Astro settings", "Offset"))},
                     {trText("Astro settings", "Offset Sonnenaufgang"),
                      trText("Astro settings", "Offset Sonnenuntergang")},
                     {minutes.arg(setting->offsetSunrise()).arg(trText("Astro settings", "min")),
                      minutes.arg(setting->offsetSunset()).arg(trText("Astro settings", "min"))}},
                    HalfWidth));
    section.addBreaks(1);
    const QStringList modes{trText("Astro settings", "Ein bei Sonnenuntergang + Aus bei Sonnenaufgang"),
                            trText("Astro settings", "Aus bei Sonnenuntergang + Ein bei Sonnenaufgang"),
                            trText("Astro settings", "Astro inaktiv"),
                            trText("Astro settings", "Astro-Impuls")};
    section.addTable(ReportTable(
        {{bold(trText("Astro settings", "Astromode"))}, {entryOf(modes, setting->astroMode())}}, HalfWidth));
    section.addText(QString(), 1, ReportSection::Style::Heading3);
}

void ProjectDocument::writeLightSettings(ReportSection& section, int channel) {
    if (!m_project.hasChannelSetting(channel))
        return;
    const SettingRef setting = m_project.setting(channel);
    const QMap<int, storage::StorableRef<storage::LuxValues>> values = setting->luxValuesConst();
    // The model decides: a file or a device read may hold values for days the model never uses.
    const bool perWeekday = m_device.luxSettingType() == LuxPerWeekday;
    const QStringList weekDays = shortWeekDays();
    QList<ReportTable::Row> rows{{bold(trText("Light settings", "Luxwerte"))},
                                 {QString(), onText(), offText()}};
    for (int day = 0; day < (perWeekday ? DaysOfWeek : 1); ++day) {
        const storage::StorableRef<storage::LuxValues> lux = values.value(day);
        rows.append({perWeekday ? weekDays.value(day) : QString(),
                     luxText(lux.isNull() ? 0 : lux->luxOnValue()),
                     luxText(lux.isNull() ? 0 : lux->luxOffValue())});
    }
    section.addTable(ReportTable(rows, HalfWidth));
    section.addBreaks(1);
    // The whole delay in minutes: hours are not dropped, nor a day and more.
    const auto delay = [](int seconds) {
        return trText("Export", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    };
    section.addTable(ReportTable({{bold(trText("Light settings", "Verzögerungszeit"))},
                                  {onText(), offText()},
                                  {delay(setting->delaySunrise()), delay(setting->delaySunset())}},
                                 HalfWidth));
    section.addBreaks(2);
}

void ProjectDocument::forEachChannelSetting(ChannelSettingVisitor visit) {
    for (const int channel : channels()) {
        if (m_project.hasChannelSetting(channel))
            visit(m_project.setting(channel), channel, true);
        else
            visit(SettingRef(), channel, false);
    }
}

void ProjectDocument::writeProgram(ReportSection& section, int program,
                                   storage::StorableRef<storage::Program> record, bool astroLayout) {
    const int programs = m_device.programms();
    const QList<storage::SwitchTime> switches = record->switches();
    const QList<storage::DateRange> dateRanges = record->dateRanges();
    const bool empty = switches.isEmpty() && dateRanges.isEmpty();
    const bool few = programs <= 4;
    if (program >= 1 && !(empty && programs > 4))
        section.addOwnLine(programHeading(program, astroLayout), 0, ReportSection::Style::Heading3);
    if (m_device.isNocta() && program == 1) {
        section.addTable(
            ReportTable({{bold(trText("Light settings", "Luxwerte"))},
                         {QString(), onText(), offText()},
                         {QString(), luxText(record->luxOnValue()), luxText(record->luxOffValue())}},
                        HalfWidth));
        section.addBreaks(1);
    }
    writeSwitchTimes(section, program, switches, astroLayout);
    if (!empty && program >= 1)
        writeDateRanges(section, dateRanges);
    if (empty && (program == 0 || few)) {
        section.addBreaks(1);
        section.addText(emptyText(), 2);
    }
}

QString ProjectDocument::programHeading(int program, bool astroLayout) const {
    const int programs = m_device.programms();
    const QString name = trText("ProgramView", "Sonderprogramm %1").arg(program);
    const QString function = trText("Generic", "Funktion");
    if (program >= programs - 2)
        return QStringLiteral("%1%2%3 %4")
            .arg(name, spaces(), function, program == programs - 2 ? onText() : offText());
    // A twilight model's extra programs have no function to name.
    if (m_device.isNocta())
        return name;
    return QStringLiteral("%1%2%3 %4")
        .arg(name, spaces(), function,
             astroLayout ? trText("Export", "Astroprogramm") : trText("Extra program", "Schaltprogramm"));
}

void ProjectDocument::writeSwitchTimes(ReportSection& section, int program,
                                       const QList<storage::SwitchTime>& switches, bool astroLayout) {
    if (switches.isEmpty())
        return;
    const QStringList weekDays = shortWeekDays();
    const bool weekdayColumns = program == 0 || m_device.extraProgramWithSwitches();
    const bool pulseCycleColumns = (m_device.hasImpuls() || m_device.hasZyclus()) && weekdayColumns;
    QList<ReportTable::Row> rows;
    rows.reserve(switches.size());
    for (int i = 0; i < switches.size(); ++i) {
        const storage::SwitchTime& switchTime = switches.at(i);
        if (!weekdayColumns && switchTime.startTime() == SecondsPerDay)
            continue;
        rows.append(
            switchTimeRow(i + 1, switchTime, weekdayColumns, pulseCycleColumns, astroLayout, weekDays));
    }
    section.addBreaks(1);
    section.addText(trText("Export", "Schaltungen:"));

    Styles styles{{QStringLiteral("table"), TableStyle}, {QStringLiteral("td"), CellStyle}};
    for (int column = 4; column <= 10; ++column)
        styles.insert(QStringLiteral("col_%1").arg(column), Centered);
    for (int column = 12; column <= 18; ++column)
        styles.insert(QStringLiteral("col_%1").arg(column), astroLayout ? Centered : QString());
    ReportTable table(rows, weekdayColumns ? QStringLiteral("100%") : QStringLiteral("60%"), styles, true);
    table.setHeadRows(
        switchTimeHead(weekDays, weekdayColumns, !astroLayout && pulseCycleColumns, astroLayout));
    section.addTable(table);
    section.addBreaks(2);
}

ReportTable::Row ProjectDocument::switchTimeRow(int number, const storage::SwitchTime& switchTime,
                                                bool weekdayColumns, bool pulseCycleColumns, bool astroLayout,
                                                const QStringList& weekDays) const {
    const int type = switchTime.type();
    const bool cycle = type == 2;
    const int state = switchTime.state();
    ReportTable::Row cells{QString::number(number), switchTypeText(type),
                           cycle ? QString() : (state == 0 || state == 2 ? offText() : onText()),
                           formatTime(utils::WallClock::todayAt(switchTime.startQTime()), type == 1)};
    const auto appendDays = [&](const QList<bool>& flags) {
        for (const QString& day : dayCells(flags, weekDays))
            cells.append(day);
    };
    if (weekdayColumns)
        appendDays(switchTime.startDaysList());
    if (astroLayout) {
        cells.append(switchTime.endQTime().toString(QStringLiteral("hh:mm")));
        if (weekdayColumns)
            appendDays(switchTime.endDaysList());
    } else if (pulseCycleColumns) {
        cells.append(type == 1 ? switchTime.pulsQTime().toString(QStringLiteral("mm:ss")) : QString());
        cells.append(cycle ? switchTime.pulsQTime().toString(QStringLiteral("hh:mm:ss")) : QString());
        cells.append(cycle ? switchTime.pauseQTime().toString(QStringLiteral("hh:mm:ss")) : QString());
        cells.append(cycle ? switchTime.endQTime().toString(QStringLiteral("hh:mm")) : QString());
        cells.append(cycle ? endDayText(switchTime.endDay(), weekDays) : QString());
    }
    return cells;
}

void ProjectDocument::writeDateRanges(ReportSection& section, const QList<storage::DateRange>& dateRanges) {
    section.addBreaks(1);
    section.addText(trText("Export", "Datum Bereich:"));
    if (dateRanges.isEmpty()) {
        section.addText(emptyText(), 2);
        return;
    }
    const QString hoursMinutes = trText("DateRangeTable", "hh:mm");
    const QString end = trText("Program settings", "Ende");
    const QList<HeadCell> head{{trText("SwitchTimeTable", "Nr.")},
                               {trText("Generic", "Typ"), 4, LeftPadded},
                               {trText("Generic", "Start"), 4, LeftPadded},
                               {hoursMinutes},
                               {end, 4, LeftPadded},
                               {hoursMinutes},
                               {trText("Generic", "Dauer")}};

    QList<ReportTable::Row> rows;
    rows.reserve(dateRanges.size());
    for (int i = 0; i < dateRanges.size(); ++i) {
        const storage::DateRange& range = dateRanges.at(i);
        const int type = range.type();
        const bool weekRule = type == 4;
        rows.append(
            {QString::number(i + 1), dateRangeTypeText(type),
             weekRule ? weekRuleText(range) : holidayRuleText(type, range.startDate(), range.startDay()),
             formatTime(range.startDate(), false),
             weekRule ? QString() : holidayRuleText(type, range.endDate(), range.endDay()),
             weekRule ? QString() : formatTime(range.endDate(), false),
             type == 3 ? trText("Export", "R %1d", "R for repeat, d for days").arg(range.repeat())
                       : DateRangeController::description(range)});
    }
    const QString four = QStringLiteral("4");
    const Styles styles{{QStringLiteral("table"), TableStyle}, {QStringLiteral("td"), CellStyle},
                        {QStringLiteral("col_3"), Centered},   {QStringLiteral("col_5"), Centered},
                        {QStringLiteral("col_6"), Centered},   {QStringLiteral("col_span_1"), four},
                        {QStringLiteral("col_span_2"), four},  {QStringLiteral("col_span_4"), four}};
    ReportTable table(rows, QStringLiteral("100%"), styles, true);
    table.setHeadRows({head});
    section.addTable(table);
    section.addBreaks(2);
}

QString ProjectDocument::holidayRuleText(int type, const QDateTime& date, int day) const {
    if (type == 2)
        return easterText(day);
    if (type == 4)
        return {};
    if (type == 5)
        return chineseNewYearText(day);
    QString holiday;
    if (holidays::HolidaySetService::hasInstance()) {
        holidays::HolidaySetService& service = holidays::HolidaySetService::instance();
        if (service.isHoliday(date))
            holiday = QStringLiteral("%1%2").arg(spaces(), service.holidayName(date));
    }
    return QStringLiteral("%1%2").arg(formatDateTime(date, type != 1), holiday);
}
