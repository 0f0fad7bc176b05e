#include "projectdocument.h"

#include "reportlogging.h"
#include "reporttexts.h"

#include <QCoreApplication>

#include <channelindexes.h>

#include <devices/deviceservice.h>

namespace {

const QString MetadataWidth = QStringLiteral("50%");

devices::Device deviceOf(const storage::Project& project) {
    if (!devices::DeviceService::hasInstance()) {
        qCWarning(reportLog) << ">> No device catalogue for the report of model" << project.device();
        return {};
    }
    const devices::Device device = devices::DeviceService::instance().deviceByOt2Number(project.device());
    if (!device.isValid())
        qCWarning(reportLog) << ">> The report of the unknown model" << project.device()
                             << "holds the project data only";
    return device;
}

// A bold label of context "Export" and the user's text as it stands.
ReportTable::Row labelled(const QString& label, const QString& value) {
    return {ReportCell::bolded(label), ReportCell::user(value)};
}

} // namespace

ProjectDocument::ProjectDocument(const storage::Project& project, const CoordinatesSettingsController* openLocation)
    : m_project(project)
    , m_openLocation(openLocation)
    , m_astroProject(project)
    , m_device(deviceOf(project)) {
    setTitle(project.name());
    layout();
    writeMetadata();
    if (!m_device.isValid())
        return;
    if (hasAstroSection())
        writeAstroSettings();
    writeChannels();
    parseSettings();
}

ProjectDocument::~ProjectDocument() = default;

bool ProjectDocument::hasAstroSection() const {
    return m_device.isAstro() || m_device.canSelectChannelType();
}

QList<int> ProjectDocument::channels() const {
    return ChannelIndexes::of(m_device.kanals(), m_project.extensionModule());
}

QString ProjectDocument::channelSectionName(int channel) {
    return QStringLiteral("channel%1").arg(channel);
}

void ProjectDocument::layout() {
    using Style = ReportSection::Style;
    insertSection(QStringLiteral("project"), QTextFormat::PageBreak_Auto)
        .addText(QCoreApplication::translate("Menus", "Projekt"), 0, Style::Heading1);
    insertSection(QStringLiteral("customer"), QTextFormat::PageBreak_Auto)
        .addText(QCoreApplication::translate("Project Settings", "Kunde", "Tab title"), 0, Style::Heading1);
    insertSection(QStringLiteral("creator"), QTextFormat::PageBreak_Auto)
        .addText(QCoreApplication::translate("Export", "Ersteller"), 0, Style::Heading1);
    if (!m_device.isValid())
        return;
    if (hasAstroSection())
        insertSection(QStringLiteral("astro"), QTextFormat::PageBreak_Auto)
            .addText(QCoreApplication::translate("Export", "Astro"), 0, Style::Heading1);
    for (const int channel : channels())
        insertSection(channelSectionName(channel), QTextFormat::PageBreak_AlwaysBefore)
            .addText(QCoreApplication::translate("Export", "Kanal %1").arg(channel + 1), 1, Style::Heading1);
    insertSection(QStringLiteral("settings"), QTextFormat::PageBreak_AlwaysBefore)
        .addText(QCoreApplication::translate("Edit project", "Einstellungen Gerät", "Tab title"), 0,
                 Style::Heading1);
}

void ProjectDocument::writeMetadata() {
    section(QStringLiteral("project"))
        ->addTable(ReportTable({labelled(trText("Export", "Titel:"), m_project.projectTitle()),
                                labelled(trText("Export", "Beschreibung:"), m_project.projectDesc()),
                                {ReportCell::bolded(trText("Export", "Gerät:")), m_device.name()},
                                labelled(trText("Export", "Dateiname:"), m_project.name())},
                               MetadataWidth));
    section(QStringLiteral("customer"))
        ->addTable(ReportTable({labelled(trText("Export", "Name:"), m_project.clientName()),
                                labelled(trText("Export", "Adresse:"), m_project.clientAddress())},
                               MetadataWidth));
    section(QStringLiteral("creator"))
        ->addTable(ReportTable({labelled(trText("Export", "Name:"), m_project.authorName()),
                                labelled(trText("Export", "Adresse:"), m_project.authorAddress())},
                               MetadataWidth));
}

QString ProjectDocument::formatDate(const QDate& date, bool withYear) const {
    switch (m_project.dateFormat()) {
    case 1:
        return date.toString(withYear ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("MM/dd"));
    case 2:
        return date.toString(withYear ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM-dd"));
    default:
        return date.toString(withYear ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM"));
    }
}

QString ProjectDocument::formatDateTime(const QDateTime& dateTime, bool withYear) const {
    // Not through QDateTime: it formats a local time that the clock skips as an empty text.
    return formatDate(dateTime.date(), withYear);
}

QString ProjectDocument::formatTime(const QDateTime& dateTime, bool withSeconds) const {
    return dateTime.time().toString(withSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}
