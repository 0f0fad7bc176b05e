#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

#include "reportfixture.h"

#include "calendarsettings.h"
#include "reportfont.h"

#include <countries/countryservice.h>
#include <holidays/holidaysetservice.h>

// The services the report reads, as the program makes them: the catalogue of the report fixture,
// the shipped holiday data (the set "Deutschland" selected), the country catalogue, the calendar
// settings, the program's font and its German translation. In Qt's test mode, and what the
// holiday service writes is gone again afterwards, so a second run starts as the first.
struct ReportServices {
    ReportServices() {
        QStandardPaths::setTestModeEnabled(true);
        removeWrittenData();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (translator.load(QStringLiteral(":/translations/tarvino_de.qm")))
            QCoreApplication::installTranslator(&translator);
        else
            qWarning("The German translation is missing");
        ReportFont::font();
        holidays::HolidaySetService::m_instance = &holidaySets;
        holidaySets.init();
        countries::CountryService::m_instance = &countries;
        countries.init();
    }

    ~ReportServices() {
        QCoreApplication::removeTranslator(&translator);
        removeWrittenData();
    }

    static void removeWrittenData() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
    }

    QTranslator translator;
    ReportFixture catalogue;
    holidays::HolidaySetService holidaySets;
    countries::CountryService countries;
    CalendarSettings calendar;
};
