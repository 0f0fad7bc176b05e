#include "yearlyastrodocument.h"

#include "reporttexts.h"
#include "trfunctions.h"

#include <QCoreApplication>

namespace {

constexpr int MonthsPerTable = 6;

using reporttext::bold;

QString degrees(double value) {
    return QString::number(value, 'g', 6) + QChar(0x00B0);
}

QString minutes(int value) {
    return QStringLiteral("%1 min").arg(value);
}

const char* const MonthNames[] = {
    QT_TRANSLATE_NOOP("Generic", "Januar"),    QT_TRANSLATE_NOOP("Generic", "Februar"),
    QT_TRANSLATE_NOOP("Generic", "März"),      QT_TRANSLATE_NOOP("Generic", "April"),
    QT_TRANSLATE_NOOP("Generic", "Mai"),       QT_TRANSLATE_NOOP("Generic", "Juni"),
    QT_TRANSLATE_NOOP("Generic", "Juli"),      QT_TRANSLATE_NOOP("Generic", "August"),
    QT_TRANSLATE_NOOP("Generic", "September"), QT_TRANSLATE_NOOP("Generic", "Oktober"),
    QT_TRANSLATE_NOOP("Generic", "November"),  QT_TRANSLATE_NOOP("Generic", "Dezember"),
};

} // namespace

YearlyAstroDocument::YearlyAstroDocument(const YearlyAstroTableModel& model,
                                         const YearlyAstroTableModel::Heading& heading)
    : m_model(model)
    , m_heading(heading) {
    setTitle(QStringLiteral("%1 %2").arg(trText("Astro settings", "Astrotabelle")).arg(model.year()));
    layout();
    writeLocation();
    writeMonths(1);
    writeMonths(1 + MonthsPerTable);
}

YearlyAstroDocument::~YearlyAstroDocument() = default;

void YearlyAstroDocument::layout() {
    insertSection(QStringLiteral("location"), QTextFormat::PageBreak_Auto)
        .addText(bold(trText("Astro settings", "Astrotabelle")), 0, ReportSection::Style::Caption);
    insertSection(QStringLiteral("months"), QTextFormat::PageBreak_Auto);
}

void YearlyAstroDocument::writeLocation() {
    const QString channel = QStringLiteral("%1 %2")
                                .arg(QCoreApplication::translate("Project Metadata", "Kanal"))
                                .arg(m_heading.channelNumber);
    // Country and city may be a favourite's name as the user typed it.
    const QList<ReportTable::Row> rows{
        {bold(trText("Astro", "Standort"))},
        {trText("Astro", "Breitengrad"), degrees(m_heading.latitude)},
        {trText("Astro", "Längengrad"), degrees(m_heading.longitude)},
        {trText("Astro", "Land"), ReportCell::user(m_heading.country)},
        {trText("Astro", "Stadt"), ReportCell::user(m_heading.city)},
        {trText("Astro", "Zeitzone"), m_heading.zone},
        {QCoreApplication::translate("Program settings", "Sommer-/Winterregel"), m_heading.rule},
        {QString(), bold(trText("Astro settings", "Sonnenaufgang")),
         bold(trText("Astro settings", "Sonnenuntergang"))},
        {trText("Astro settings", "frühestens"), m_model.earliestSunrise(), m_model.earliestSunset()},
        {trText("Astro settings", "spätestens"), m_model.latestSunrise(), m_model.latestSunset()},
        {bold(channel), bold(trText("Astro", "Ausschaltzeit")), bold(trText("Astro", "Einschaltzeit"))},
        {trText("Astro settings", "frühestens"), m_model.earliestSunriseWithOffset(),
         m_model.earliestSunsetWithOffset()},
        {trText("Astro settings", "spätestens"), m_model.latestSunriseWithOffset(),
         m_model.latestSunsetWithOffset()},
        {trText("Astro settings", "Offset"), minutes(m_heading.offsetSunrise),
         minutes(m_heading.offsetSunset)},
    };
    const Styles styles{{QStringLiteral("td"), QStringLiteral("font-size:7.5pt; padding-right:10px;")}};
    section(QStringLiteral("location"))->addTable(ReportTable(rows, QStringLiteral("70%"), styles));
}

void YearlyAstroDocument::writeMonths(int firstMonth) {
    QList<ReportTable::HeadCell> names{QString()};
    for (int month = firstMonth; month < firstMonth + MonthsPerTable; ++month)
        names.append(QCoreApplication::translate("Generic", MonthNames[month - 1]));
    QList<ReportTable::Row> rows;
    for (int day = 1; day <= YearlyAstroTableModel::DayRows; ++day) {
        ReportTable::Row row{QString::number(day)};
        for (int month = firstMonth; month < firstMonth + MonthsPerTable; ++month)
            row.append(m_model.dayExists(month, day) ? m_model.cellText(month, day, QStringLiteral(" - "))
                                                     : QString());
        rows.append(row);
    }
    const Styles styles{
        {QStringLiteral("table"), QStringLiteral("border: 1px solid black; margin-bottom:20px;")},
        {QStringLiteral("td"), QStringLiteral("font-size:5pt; padding-left:5px; padding-right:5px;")},
    };
    ReportTable table(rows, QStringLiteral("100%"), styles);
    table.setHeadRows({names}, QStringLiteral("background-color:#d3d3d3; font-size:5pt; padding-left:5px;"));
    section(QStringLiteral("months"))->addTable(table);
}
