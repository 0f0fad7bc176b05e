#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The comma-separated text of the program's CSV exports (the project report and the yearly astro
// table): one record per line, fields by RFC 4180. Texts are kept as they stand; a user's text is
// guarded so that a spreadsheet shows it and never runs it.
class CsvText {
public:
    // The text as one field: quoted, with its quotes doubled, when it holds a comma, a quote, a
    // line break or blanks at either end (which some readers would drop).
    static QString field(const QString& text);
    // A text typed by a user or read from a file as one field: one that starts, after blanks, with
    // "=", "+", "-", "@", a tab or a carriage return gets a leading "'", so that no spreadsheet
    // takes it for a formula.
    static QString userField(const QString& text);
    // The fields, already made with field or userField, as one record.
    static QString record(const QStringList& fields);
    // Sets the stream up for the report's CSV file: UTF-8 with a byte-order mark, which
    // spreadsheets need to read the file as UTF-8.
    static void prepare(QTextStream& stream);
};
