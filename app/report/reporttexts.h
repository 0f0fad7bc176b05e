#pragma once

#include <QString>
#include <QStringList>

#include "reportcell.h"
#include "trfunctions.h"

// Small text pieces that every section writer of the project report shares.
namespace reporttext {

// Four non-breaking spaces between a label and its value.
inline const QString& spaces() {
    static const QString text(4, QChar::Nbsp);
    return text;
}

inline ReportCell bold(const QString& text) {
    return ReportCell::bolded(text);
}

// The entry of a name list, "-" for an index outside it.
inline QString entryOf(const QStringList& names, int index) {
    return index >= 0 && index < names.size() ? names.at(index) : QStringLiteral("-");
}

inline QString onText() {
    return trText("Generic", "Ein");
}
inline QString offText() {
    return trText("Generic", "Aus");
}
inline QString activeText() {
    return trText("Generic", "Aktiv");
}
inline QString inactiveText() {
    return trText("Program settings", "Inaktiv", "External input");
}
inline QString emptyText() {
    return trText("Generic", "Leer");
}
inline QString luxText(int lux) {
    return trText("Direct commands", "%1 lx").arg(lux);
}

} // namespace reporttext
