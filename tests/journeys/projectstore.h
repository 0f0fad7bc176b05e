#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The projects as the program stored them: its SQLite file, read through a connection of the
// test's own, so that a journey checks what a restart would find.
class ProjectStore {
public:
    ProjectStore();
    ~ProjectStore();
    ProjectStore(const ProjectStore&) = delete;
    ProjectStore& operator=(const ProjectStore&) = delete;

    // The stored projects' names, in the order they were made.
    QStringList names() const;
    // The model (OT2 number) of the project of this name; -1 when none is stored.
    int device(const QString& project) const;
    // Its settings document: metadata, rules, channel settings, location, tables.
    QJsonObject settings(const QString& project) const;
    // The switch times of one channel's program, each as a line that a reader can follow
    // ("Mo Di 08:00 on"), sorted.
    QStringList switchTimes(const QString& project, int channel = 0, int program = 0) const;
    // Every switch time of the project, of all channels and programs ("1/0 Mo 08:00 on").
    QStringList allSwitchTimes(const QString& project) const;
    // The date ranges of one channel's program ("type 1: 2008-12-24 - 2008-12-26"), sorted.
    QStringList dateRanges(const QString& project, int channel, int program) const;

private:
    QStringList switchRows(const QString& project, const QString& condition) const;
    qint64 id(const QString& project) const;

    QString m_connection;
};
