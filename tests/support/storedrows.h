#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Every stored row of a project (its project row, switch times and date ranges) as text, read
// from the database file through a connection of its own: a test compares them before and after
// to see that nothing of the project was written.
inline QStringList storedRows(const QString& databasePath, qint64 projectId)
{
    const QString connection = QStringLiteral("stored-rows");
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.open();
        const QStringList statements { QStringLiteral("SELECT * FROM projects WHERE id = %1"),
                                       QStringLiteral("SELECT * FROM switch_times WHERE project_id = %1 ORDER BY id"),
                                       QStringLiteral("SELECT * FROM date_ranges WHERE project_id = %1 ORDER BY id") };
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            query.exec(statement.arg(projectId));
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values.append(query.value(column).toString());
                rows.append(values.join(u'|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}
