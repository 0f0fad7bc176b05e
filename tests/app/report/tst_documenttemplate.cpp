#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "csvreader.h"
#include "documentreader.h"
#include "documenttemplate.h"

using namespace report;

namespace {

// A template whose sections the test fills itself.
class SampleDocument final : public DocumentTemplate {
public:
    using DocumentTemplate::section;

    SampleDocument() { layout(); }
    ~SampleDocument() = default;

    void addTable(const QString& name, const ReportTable& table) { section(name)->addTable(table); }

private:
    void layout() override {
        insertSection(QStringLiteral("first"), QTextFormat::PageBreak_Auto)
            .addText(QStringLiteral("First"), 0, ReportSection::Style::Heading1);
        insertSection(QStringLiteral("second"), QTextFormat::PageBreak_AlwaysBefore)
            .addText(QStringLiteral("Second"), 0, ReportSection::Style::Heading1);
    }
};

QTextTable* firstTable(SampleDocument& document, int section) {
    return tablesIn(sections(*document.document()).at(section)).value(0);
}

} // namespace

class TestDocumentTemplate : public QObject {
    Q_OBJECT

private slots:
    void sectionsAreFramesWithTheirPageBreakPolicies() {
        SampleDocument document;
        const QList<QTextFrame*> frames = sections(*document.document());
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0)->frameFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
        QCOMPARE(frames.at(1)->frameFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
        QCOMPARE(frames.at(0)->firstCursorPosition().block().text(), QStringLiteral("First"));
        QCOMPARE(frames.at(1)->firstCursorPosition().block().text(), QStringLiteral("Second"));

        // Paginated, the section that breaks before starts the second page.
        document.document()->setPageSize(QSizeF(400, 600));
        QCOMPARE(document.document()->pageCount(), 2);
    }

    void piecesFollowEachOtherInTheirSection() {
        SampleDocument document;
        document.section(QStringLiteral("first"))->addText(QStringLiteral("line"));
        document.addTable(QStringLiteral("first"),
                          ReportTable({{QStringLiteral("a")}}, QStringLiteral("50%")));
        document.section(QStringLiteral("first"))->addOwnLine(QStringLiteral("after"));
        const QTextFrame* first = sections(*document.document()).at(0);
        QCOMPARE(tablesIn(first).size(), 1);
        // The text after the table stands behind it, not in its last cell.
        QCOMPARE(cellText(*tablesIn(first).at(0), 0, 0), QStringLiteral("a"));
        QVERIFY(first->lastCursorPosition().block().text().contains(QLatin1String("after")));
        QVERIFY(!document.section(QStringLiteral("missing")));
    }

    void tableHasItsColumnsSpansAndStyles() {
        SampleDocument document;
        const DocumentTemplate::Styles styles{
            {QStringLiteral("col_span_0"), QStringLiteral("2")},
            {QStringLiteral("col_1"),
             QStringLiteral("background-color:#00FF00; text-align: center; font-size:5pt;")}};
        document.addTable(QStringLiteral("second"),
                          ReportTable({{QStringLiteral("wide"), QStringLiteral("x"), QStringLiteral("y")},
                                       {ReportCell::bolded(QStringLiteral("caption"))}},
                                      QStringLiteral("100%"), styles));
        const QTextTable* table = firstTable(document, 1);
        QVERIFY(table);
        QCOMPARE(table->rows(), 2);
        QCOMPARE(table->columns(), 4);
        QCOMPARE(table->format().width(), QTextLength(QTextLength::PercentageLength, 100));
        QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
        QCOMPARE(cellText(*table, 0, 0), QStringLiteral("wide"));
        // Only the first cell of a row spans; the others keep span 1.
        QCOMPARE(table->cellAt(0, 2).columnSpan(), 1);
        QCOMPARE(cellText(*table, 0, 2), QStringLiteral("x"));
        QCOMPARE(table->cellAt(0, 2).format().background().color(), QColor(0, 255, 0));
        QCOMPARE(table->cellAt(0, 2).firstCursorPosition().blockFormat().alignment(), Qt::AlignHCenter);
        // The column's font size holds for its text, not only for the cell's empty line.
        QCOMPARE(table->cellAt(0, 2).lastCursorPosition().charFormat().fontPointSize(), 5.0);
        QCOMPARE(table->cellAt(0, 3).format().background().style(), Qt::NoBrush);
        // A row of one cell is a caption: its first cell spans as the column says, the rest is empty.
        QCOMPARE(cellText(*table, 1, 0), QStringLiteral("caption"));
        QVERIFY(table->cellAt(1, 0).lastCursorPosition().charFormat().fontWeight() >= QFont::Bold);
    }

    void alternateShadesTheSecondAndFourthRow() {
        SampleDocument document;
        QList<ReportTable::Row> rows;
        for (int row = 1; row <= 4; ++row)
            rows.append({QString::number(row), QStringLiteral("cell")});
        document.addTable(QStringLiteral("first"), ReportTable(rows, QStringLiteral("50%"), {}, true));
        const QTextTable* table = firstTable(document, 0);
        QVERIFY(table);
        QCOMPARE(table->rows(), 4);
        const QColor shade(0xE8, 0xE8, 0xE8);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 2; ++column) {
                const QBrush background = table->cellAt(row, column).format().background();
                const bool shaded = background.style() != Qt::NoBrush && background.color() == shade;
                QVERIFY2(shaded == (row % 2 == 1), qPrintable(QStringLiteral("row %1").arg(row + 1)));
            }
        }
    }

    void headRowsComeFirstAndRepeat_data() {
        QTest::addColumn<bool>("head");
        QTest::newRow("no head") << false;
        QTest::newRow("head row") << true;
    }
    void headRowsComeFirstAndRepeat() {
        QFETCH(bool, head);
        SampleDocument document;
        ReportTable table({{QStringLiteral("a"), QStringLiteral("b")}}, QStringLiteral("50%"));
        if (head)
            table.setHeadRows({{{QStringLiteral("H1")}, {QStringLiteral("H2")}}});
        document.addTable(QStringLiteral("first"), table);
        const QTextTable* grid = firstTable(document, 0);
        QVERIFY(grid);
        QCOMPARE(grid->rows(), head ? 2 : 1);
        QCOMPARE(grid->format().headerRowCount(), head ? 1 : 0);
        QCOMPARE(cellText(*grid, grid->rows() - 1, 0), QStringLiteral("a"));
        if (head) {
            QCOMPARE(cellText(*grid, 0, 1), QStringLiteral("H2"));
            QCOMPARE(grid->cellAt(0, 1).format().background().color(), QColor(0xE0, 0xE0, 0xE0));
            QVERIFY(grid->cellAt(0, 1).lastCursorPosition().charFormat().fontWeight() >= QFont::Bold);
        }
    }

    void csvHasOneRecordPerRowAndSeparatesSections() {
        SampleDocument document;
        ReportTable table({{ReportCell::bolded(QStringLiteral("a")), QStringLiteral("b")},
                           {QStringLiteral("c"), QString()}},
                          QStringLiteral("50%"));
        table.setHeadRows({{{QStringLiteral("H1")}, {QStringLiteral("H2")}}});
        document.addTable(QStringLiteral("first"), table);
        const QString csv = document.toCsv();
        QCOMPARE(csv, QStringLiteral("First\nH1,H2\na,b\nc,\n\nSecond\n"));
    }

    void csvReadsBackEveryCellAsOneField_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << QStringLiteral("Meier, Schulz & Co");
        QTest::newRow("quotes") << QStringLiteral("Halle \"Nord\"");
        QTest::newRow("bar") << QStringLiteral("a|b | c");
        QTest::newRow("markup") << QStringLiteral("X <y> & z");
        QTest::newRow("line breaks") << QStringLiteral("Hauptstr. 1\n12345 Musterstadt\nDeutschland");
        QTest::newRow("CR LF") << QStringLiteral("Hauptstr. 1\r\n12345 Musterstadt");
        QTest::newRow("everything") << QStringLiteral("A, \"B\" <b>& d|e\nnext, line");
        QTest::newRow("bold marks") << QStringLiteral("**kept**");
        QTest::newRow("blanks") << QStringLiteral("  two  blanks  ");
        QTest::newRow("tabs") << QStringLiteral("a\tb\t\tc");
    }
    void csvReadsBackEveryCellAsOneField() {
        QFETCH(QString, text);
        SampleDocument document;
        const ReportCell cell = ReportCell::user(text);
        document.addTable(QStringLiteral("first"),
                          ReportTable({{ReportCell::bolded(QStringLiteral("Name:")), cell},
                                       {QStringLiteral("left"), QStringLiteral("right")}},
                                      QStringLiteral("50%")));
        document.addTable(
            QStringLiteral("second"),
            ReportTable({{cell, QStringLiteral("x"), cell}, {ReportCell::bolded(QStringLiteral("only"))}},
                        QStringLiteral("100%"), {}, true));

        const QList<QStringList> records = filledRecords(document.toCsv());
        const QList<QStringList> expected{{QStringLiteral("First")},
                                          {QStringLiteral("Name:"), text},
                                          {QStringLiteral("left"), QStringLiteral("right")},
                                          {QStringLiteral("Second")},
                                          {text, QStringLiteral("x"), text},
                                          {QStringLiteral("only"), QString(), QString()}};
        QCOMPARE(records, expected);
    }

    // A user's text that a spreadsheet would run is shown as text: a "'" goes before it.
    void csvGuardsUserTextsAgainstFormulas_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("=") << QStringLiteral("=1+2") << QStringLiteral("'=1+2");
        QTest::newRow("+") << QStringLiteral("+49 30 1234") << QStringLiteral("'+49 30 1234");
        QTest::newRow("-") << QStringLiteral("-2+3+cmd|' /C calc'!A0")
                           << QStringLiteral("'-2+3+cmd|' /C calc'!A0");
        QTest::newRow("@") << QStringLiteral("@SUM(A1:A2)") << QStringLiteral("'@SUM(A1:A2)");
        QTest::newRow("tab") << QStringLiteral("\t=1+2") << QStringLiteral("'\t=1+2");
        QTest::newRow("carriage return") << QStringLiteral("\r=1+2") << QStringLiteral("'\r=1+2");
        QTest::newRow("after blanks")
            << QStringLiteral("   =HYPERLINK(\"x\")") << QStringLiteral("'   =HYPERLINK(\"x\")");
        QTest::newRow("inside") << QStringLiteral("Halle = Nord") << QStringLiteral("Halle = Nord");
        QTest::newRow("empty") << QString() << QString();
    }
    void csvGuardsUserTextsAgainstFormulas() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        SampleDocument document;
        document.addTable(
            QStringLiteral("first"),
            ReportTable({{ReportCell::user(text), QStringLiteral("-15 min")}}, QStringLiteral("50%")));
        // The program's own texts stay as they are.
        QCOMPARE(filledRecords(document.toCsv()).value(1), QStringList({field, QStringLiteral("-15 min")}));
    }

    void userTextShowsAsItStands() {
        SampleDocument document;
        document.addTable(
            QStringLiteral("first"),
            ReportTable({{ReportCell::user(QStringLiteral("X <y> & z\r\nline 2"))}}, QStringLiteral("50%")));
        const QTextTable* table = firstTable(document, 0);
        QVERIFY(table);
        QCOMPARE(cellText(*table, 0, 0), QStringLiteral("X <y> & z\nline 2"));
    }

    void takenDocumentBelongsToTheCaller() {
        auto* document = new SampleDocument;
        QTextDocument* taken = document->takeDocument();
        QVERIFY(taken);
        QVERIFY(!document->document());
        // The CSV needs no document.
        QVERIFY(document->toCsv().startsWith(QLatin1String("First")));
        delete document;
        // Still whole after the template is gone.
        QCOMPARE(sections(*taken).size(), 2);
        delete taken;
    }
};

QTEST_MAIN(TestDocumentTemplate)
#include "tst_documenttemplate.moc"
