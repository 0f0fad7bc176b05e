#include "storage/storageservice.h"

#include "database.h"
#include "storage/connectioncodeservice.h"
#include "storage/projectservice.h"
#include "storagelogging.h"

#include <QDir>
#include <QStandardPaths>

namespace storage {

StorageService::StorageService(QObject* parent)
    : AbstractStorageService(parent)
{
    connect(this, &StorageService::saved, this, &StorageService::onSaved);
}

StorageService::~StorageService()
{
    if (m_dirty && m_database)
        writeAll();
}

bool StorageService::init()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(folder).filePath(QStringLiteral("projects.sqlite"));
    if (!QDir().mkpath(folder)) {
        m_path = path;
        qCWarning(storageLog) << "Cannot create the folder" << folder;
        setError(Database::fileSystemError(path), QStringLiteral("Cannot create the folder %1").arg(folder));
        return false;
    }
    return open(path);
}

bool StorageService::open(const QString& path)
{
    m_path = path;
    auto database = std::make_unique<Database>();
    if (!database->open(path)) {
        setError(database->error(), database->errorString());
        return false;
    }
    m_database = std::move(database);
    m_database->makeCurrent();
    emit availableChanged();
    qCDebug(storageLog) << "Projects stored in" << path;
    return true;
}

QString StorageService::errorText() const
{
    switch (m_errorKind) {
    case NoError:
        return {};
    case ReadOnly:
        return tr("Die Datei \"%1\" oder ihr Ordner ist schreibgeschützt.").arg(m_path);
    case DiskFull:
        return tr("Der Datenträger mit der Datei \"%1\" ist voll.").arg(m_path);
    case NewerVersion:
        return tr("Die Datei \"%1\" wurde von einer neueren Version des Programms geschrieben.").arg(m_path);
    case Damaged:
        return tr("Die Datei \"%1\" ist beschädigt.").arg(m_path);
    case InputOutput:
        return tr("Die Datei \"%1\" kann nicht gelesen oder geschrieben werden.").arg(m_path);
    case OtherError:
        break;
    }
    return tr("Die gespeicherten Projekte können nicht gelesen oder geschrieben werden.");
}

bool StorageService::save()
{
    if (!writeAll())
        return false;
    emitSaved();
    return true;
}

bool StorageService::writeAll()
{
    if (!write(ProjectService::hasInstance() ? ProjectService::instance().loadedProjects() : QList<Project>()))
        return false;
    setDirty(false);
    return true;
}

bool StorageService::saveProject(const Project& project)
{
    if (!write({ project }))
        return false;
    // Other projects' changes stay pending.
    setDirty(m_dirty && ProjectService::hasInstance() && ProjectService::instance().hasChanges());
    emitSaved();
    return true;
}

void StorageService::emitSaved()
{
    m_emitting = true;
    emit saved();
    m_emitting = false;
}

bool StorageService::write(const QList<Project>& projects)
{
    if (!m_database) {
        qCWarning(storageLog) << "No project database to save to";
        // The reason it could not be opened stays the reason.
        if (m_errorKind == NoError)
            setError(OtherError, QStringLiteral("The project database is not open"));
        emit saveFailed(m_error);
        return false;
    }
    setBusy(true);
    const bool written = m_database->save(projects);
    setBusy(false);
    if (!written) {
        setError(m_database->error(), m_database->errorString());
        emit saveFailed(m_error);
        return false;
    }
    return true;
}

void StorageService::discard()
{
    if (ProjectService::hasInstance())
        ProjectService::instance().discardChanges();
    setDirty(false);
}

void StorageService::onSaved()
{
    // The program emits saved() when it counts the state as saved: pending changes are written
    // then. A save of our own has written them already.
    if (!m_emitting && m_dirty)
        writeAll();
}

int StorageService::clearConnectionCodes()
{
    if (!m_database)
        return -1;
    const int removed = m_database->clearConnectionCodes();
    if (removed >= 0 && ConnectionCodeService::hasInstance())
        ConnectionCodeService::instance().init();
    return removed;
}

void StorageService::touch()
{
    setDirty(true);
}

void StorageService::setDirty(bool dirty)
{
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    emit dirtyChanged(dirty);
}

void StorageService::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void StorageService::setError(StorageError kind, const QString& error)
{
    m_errorKind = kind;
    m_error = error;
    emit errorStringChanged();
}

} // namespace storage
