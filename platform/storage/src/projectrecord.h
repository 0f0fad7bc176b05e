#pragma once

#include "projectsnapshot.h"
#include "storage/channelsetting.h"
#include "storage/favoritelocation.h"
#include "storage/ownastrotable.h"
#include "storage/programdata.h"
#include "storage/storableref.h"
#include "storage/storablerecord.h"
#include "storage/summerwinterdatetimevalues.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace storage {

// What the project row holds: everything of a project but its switch times and date ranges. A
// plain value, so that dropping a project's pending changes can start again from the defaults.
struct ProjectFields {
    int device = 0;
    QString name;

    QString projectTitle;
    QString projectDesc;
    QString clientName;
    QString clientAddress;
    QString authorName;
    QString authorAddress;
    QStringList channelsDesc;
    QStringList deviceChans;

    int lcdState = 0;
    int firstDayOfWeek = 0;
    int timeFormat = 0;
    int dateFormat = 0;
    int soWiRuleType = 1;
    int wiSoWeek = 4;
    int wiSoMonth = 2;
    int wiSoHour = 2 * 3600;
    int wiSoWeekDay = 6;
    QDate wiSoDate;
    int soWiWeek = 4;
    int soWiMonth = 9;
    int soWiHour = 3 * 3600;
    int soWiWeekDay = 6;
    QDate soWiDate;
    int customWiSo = 0;
    int customSoWi = 0;
    int channelCombination = 0;
    int channelChangeover = 0;
    int channelChangeoverTime = 0;
    int easterRule = 0;
    QString summerWinterTableName;
    bool extensionModule = false;
    QHash<int, SummerWinterDateTimeValues> summerWinterDateTimes;
    QMap<int, StorableRef<ChannelSetting>> settings;

    double latitude = 0;
    double longitude = 0;
    int timezone = FavoriteLocation::DefaultTimezone;
    int firstChar = FavoriteLocation::NoKey;
    int checksum = FavoriteLocation::NoKey;
    QList<StorableRef<FavoriteLocation>> favoriteLocations;
    StorableRef<OwnAstroTable> ownAstroTable { new OwnAstroTable };

    // The channels part of the settings document, which stands for the program data until that is
    // read.
    QJsonArray storedChannels;
};

// Everything one project holds. Project and AstroProject are handles on it.
struct ProjectRecord : StorableRecord, ProjectFields {
    bool hasError = false;

    // Read from the database on first use (see Project::data()).
    StorableRef<ProgramData> programData;
    // What the database holds of this project since the last load or save.
    ProjectSnapshot saved;
};

} // namespace storage
