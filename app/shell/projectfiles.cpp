#include "projectfiles.h"

#include "tarvinologging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <devices/iniwritter.h>

#include <fcntl.h>
#include <unistd.h>

#include <limits>

namespace {

using Report = devices::Ot2File::RestoreReport;


void warnRefused(const Report& report)
{
    switch (report.refusal) {
    case Report::Accepted:
        break;
    case Report::NotAProjectFile:
        qCWarning(tarvinoLog) << ">> The file being imported isn't an ot2 file!";
        break;
    case Report::UnknownModel:
        qCWarning(tarvinoLog) << ">> The file being imported is for the unknown model" << report.model;
        break;
    case Report::TooManyEntries:
        qCWarning(tarvinoLog).noquote()
            << QStringLiteral(">> The file being imported holds %1 switch times and date ranges, more than the %2 "
                              "a project of model %3 may hold")
                   .arg(report.entries)
                   .arg(report.bound)
                   .arg(report.model);
        break;
    }
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A count for a translated text, which takes an int.
int countOf(qint64 count)
{
    return int(qMin<qint64>(count, std::numeric_limits<int>::max()));
}

} // namespace

bool ProjectFiles::read(const QByteArray& bytes, devices::Ot2File* file, Report* report)
{
    // QSettings reads INI text from files only.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qCWarning(tarvinoLog) << ">> Cannot check the project file:" << copy.errorString();
        return false;
    }
    copy.close();
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    devices::Ot2File read;
    Report found;
    const bool restored = read.restore(settings, &found);
    if (report)
        *report = found;
    if (!restored) {
        warnRefused(found);
        return false;
    }
    *file = read;
    return true;
}

QByteArray ProjectFiles::toBytes(const devices::Ot2File& file)
{
    return file.toText();
}

bool ProjectFiles::readFile(const QByteArray& localPath, QByteArray* content)
{
    // Opened by the bytes the system knows the file by: a name that is not valid UTF-8 has no
    // QString that names it.
    QFile file;
    const int descriptor = ::open(localPath.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        qCWarning(tarvinoLog).noquote() << ">> Cannot read the project file" << QFile::decodeName(localPath);
        return false;
    }
    *content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(tarvinoLog).noquote() << ">> Cannot read the project file" << QFile::decodeName(localPath) << ":"
                                        << file.errorString();
        return false;
    }
    return true;
}

QString ProjectFiles::refusalText(const Report& report, const QString& path)
{
    switch (report.refusal) {
    case Report::Accepted:
        return {};
    case Report::NotAProjectFile:
        return QCoreApplication::translate("ProjectFiles", "Die Datei \"%1\" ist keine TARVINO rix2/rix3-Datei.")
            .arg(fileName(path));
    case Report::UnknownModel:
        return QCoreApplication::translate("ProjectFiles", "Die Datei \"%1\" ist für ein Gerätemodell (%2), das diese "
                                                    "Version des Programms nicht kennt.")
            .arg(fileName(path))
            .arg(report.model);
    case Report::TooManyEntries:
        return QCoreApplication::translate("ProjectFiles", "Die Datei \"%1\" enthält %2 Schaltzeiten und Datumsbereiche, "
                                                    "mehr als ein Projekt ihres Gerätemodells haben kann. Sie ist "
                                                    "vermutlich beschädigt.",
                                           nullptr, countOf(report.entries))
            .arg(fileName(path))
            .arg(report.entries);
    }
    return {};
}

QString ProjectFiles::unreadableText(const QString& path)
{
    return QCoreApplication::translate("ProjectFiles", "Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName(path));
}

QString ProjectFiles::leftOutText(const Report& report, const QString& path)
{
    if (report.channelsLeftOut == 0 && report.entriesLeftOut == 0)
        return {};
    QString text = QCoreApplication::translate("ProjectFiles", "Die Datei \"%1\" enthält Kanäle oder Programme, die ihr "
                                                        "Gerätemodell nicht hat. Nicht übernommen:")
                       .arg(fileName(path));
    if (report.channelsLeftOut > 0)
        text += QStringLiteral("\n– ")
            + QCoreApplication::translate("ProjectFiles", "%1 Kanäle", nullptr, report.channelsLeftOut).arg(report.channelsLeftOut);
    if (report.entriesLeftOut > 0)
        text += QStringLiteral("\n– ")
            + QCoreApplication::translate("ProjectFiles", "%1 Schaltzeiten und Datumsbereiche", nullptr,
                                          countOf(report.entriesLeftOut))
                  .arg(report.entriesLeftOut);
    return text;
}

QString ProjectFiles::nameFromFileName(const QString& path)
{
    return QFileInfo(path).fileName().remove(QStringLiteral(".ot2"), Qt::CaseInsensitive);
}

bool ProjectFiles::writeProjectFile(const QString& path, const devices::Ot2File& file)
{
    devices::IniWritter writer(path);
    file.save(writer);
    return writer.end();
}
