#pragma once

#include "storage/abstractstorageservice.h"
#include "storage/project.h"

#include <utils/singleton.h>

#include <QList>
#include <QString>

#include <memory>

namespace storage {

// Owns the project database ("projects.sqlite" in the application data location) and the
// unsaved-changes flag.
//
// Every real change of a record marks the storage unsaved (touch(); the flag is `dirty`). The
// changes stay in memory until a save writes them, each save in one transaction. save() writes
// every changed project: so do the end of the service and any saved() that the program emits while
// changes are pending (the program emits it when the project list or the current project changed,
// and when the open project counts as saved). saveProject() writes one project's changes only
// (ProjectService::updateProject() and Project::store() go through it): another project's pending
// changes stay pending, and the flag stays set while any are left. discard() drops every pending
// change instead. A successful save emits saved(); a failed one keeps the flag, writes nothing,
// emits saveFailed() and returns false, so that the previous state stays readable.
//
// A failure is told twice: errorString() in the database's terms for the log, errorText() in the
// user's words, from its kind (error()).
class StorageService : public AbstractStorageService, public utils::Singleton<StorageService> {
    Q_OBJECT
    Q_PROPERTY(bool dirty READ isDirty NOTIFY dirtyChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorStringChanged)

public:
    // Why the database could not be opened or written, as the user can act on it.
    enum StorageError { NoError, ReadOnly, DiskFull, NewerVersion, Damaged, InputOutput, OtherError };
    Q_ENUM(StorageError)

    inline static StorageService* m_instance = nullptr;

    explicit StorageService(QObject* parent = nullptr);
    ~StorageService() override;

    // Opens the program's database. False, with the error set, when it cannot be opened: its
    // folder or file is read-only, the disk is full, it was written by a newer version or is
    // damaged. The file is then left as it is, and the program runs without stored projects.
    virtual bool init();
    // The same on a given file.
    bool open(const QString& path);

    bool isDirty() const { return m_dirty; }
    bool isBusy() const { return m_busy; }
    // Whether the database is open.
    bool isAvailable() const { return m_database != nullptr; }
    QString errorString() const { return m_error; }
    StorageError error() const { return m_errorKind; }
    // The last failure in the user's words: a whole sentence, empty when there was none.
    QString errorText() const;

    Q_INVOKABLE bool save();
    bool saveProject(const Project& project);
    // Every loaded project goes back to what it last read from or wrote to the database, in the
    // same records (every handle on them sees it); records that joined it since leave it. The
    // flag clears.
    void discard();
    // Removes every stored connection code; the number removed, -1 on failure.
    Q_INVOKABLE int clearConnectionCodes();

public slots:
    void touch();

signals:
    void saved();
    void saveFailed(const QString& error);
    void dirtyChanged(bool dirty);
    void busyChanged(bool busy);
    void availableChanged();
    void errorStringChanged();

private:
    void onSaved();
    bool writeAll();
    bool write(const QList<Project>& projects);
    void emitSaved();
    void setDirty(bool dirty);
    void setBusy(bool busy);
    void setError(StorageError kind, const QString& error);

    std::unique_ptr<Database> m_database;
    QString m_path;
    bool m_dirty = false;
    bool m_busy = false;
    bool m_emitting = false;
    QString m_error;
    StorageError m_errorKind = NoError;
};

} // namespace storage
