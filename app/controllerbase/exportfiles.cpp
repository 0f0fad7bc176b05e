#include "exportfiles.h"

#include "tarvinologging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <filemanager/filemanager.h>

namespace {

bool isLineBreakOrControl(QChar ch)
{
    const QChar::Category category = ch.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

// File systems take 255 bytes per name: room for an extension and the temporary suffix of an
// atomic write.
constexpr qsizetype MaxFileNameBytes = 200;

// The longest start of the text that takes at most maxBytes in UTF-8, cut between characters.
QString keepUtf8Bytes(const QString& text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        bytes += text.mid(end, units).toUtf8().size();
        if (bytes > maxBytes)
            break;
        end += units;
    }
    return text.left(end);
}

ExportFiles::SaveFileChooser saveFileChooser;

} // namespace

QString ExportFiles::safeFileName(const QString& name)
{
    QString safe;
    for (const QChar ch : name) {
        if (ch != u'/' && ch != u'\\' && !isLineBreakOrControl(ch))
            safe += ch;
    }
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("."));
    // A leading dot would hide the file.
    while (!safe.isEmpty() && (safe.front() == u'.' || safe.front().isSpace()))
        safe.remove(0, 1);
    safe = keepUtf8Bytes(safe, MaxFileNameBytes).trimmed();
    return safe.isEmpty() ? defaultProjectName() : safe;
}

QString ExportFiles::defaultProjectName()
{
    return QCoreApplication::translate("New project", "Projekt %1").arg(1);
}

QString ExportFiles::exportFolder(const QString& name)
{
    // Never a folder of the documents: users keep their own files beside an exported one.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return own.isEmpty() ? QString() : QStringLiteral("%1/exports/%2").arg(own, name);
}

QString ExportFiles::exportPath(const QString& folderName, const QString& name, const QString& extension)
{
    const QString folder = exportFolder(folderName);
    if (!filemanager::FileManager::clearAndCreateExportLocation(folder)) {
        qCWarning(tarvinoLog).noquote() << ">> Cannot prepare the export folder" << folder;
        return {};
    }
    return QStringLiteral("%1/%2.%3").arg(folder, safeFileName(name), extension);
}

bool ExportFiles::writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qCWarning(tarvinoLog).noquote() << ">> Cannot write" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

void ExportFiles::setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser = std::move(chooser);
}

QString ExportFiles::askSaveFile(const QString& suggestedPath, const QString& title, const QString& filter)
{
    if (saveFileChooser)
        return saveFileChooser(suggestedPath);
    const QFileInfo suggested(suggestedPath);
    QFileDialog dialog(nullptr, title, suggested.absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested.fileName());
    // A name typed without the suffix gets it before the dialog asks whether to replace a file,
    // so the question is asked about the file that is written.
    dialog.setDefaultSuffix(suggested.suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ExportFiles::documentsFilePath(const QString& fileName)
{
    // A fresh account may have no documents folder yet; the dialog would then open in the
    // program's working folder.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return QStringLiteral("%1/%2").arg(documents, fileName);
}
