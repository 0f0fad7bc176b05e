#include "printservice.h"

#include "documenttemplate.h"
#include "exportfiles.h"
#include "reportfont.h"
#include "reportlogging.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStaticText>
#include <QTextDocument>
#include <QThread>

namespace {

const QMarginsF PageMargins(50, 15, 50, 15);
// The header band above the content: 60 pixels at 96 dpi, the same height at any resolution.
constexpr qreal HeaderHeightPoints = 45;
constexpr qreal PointsPerInch = 72;

QMarginsF atLeast(const QMarginsF& margins, const QMarginsF& minimum) {
    return {qMax(margins.left(), minimum.left()), qMax(margins.top(), minimum.top()),
            qMax(margins.right(), minimum.right()), qMax(margins.bottom(), minimum.bottom())};
}

// Our margins, or a printer's own where it cannot print that close to the edge.
void setMargins(QPrinter& printer) {
    if (printer.setPageMargins(PageMargins, QPageLayout::Point))
        return;
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    printer.setPageMargins(atLeast(PageMargins, layout.minimumMargins()), QPageLayout::Point);
}

qreal lineHeight(const QPrinter& printer) {
    return QFontMetricsF(QFont(), &printer).height();
}

QString headerHtml() {
    return QStringLiteral(
               "<table style=\"border-collapse: collapse; \"><tr><td width =\" 50%\" style=\"font-size:12pt; "
               "text-align:left; border-bottom: 1px solid black;\">%1</td><td width =\" 50%\" "
               "style=\"font-size:14pt; text-align:right; border-bottom: 1px solid black;\">%2</td></tr>"
               "</table>")
        .arg(QCoreApplication::translate("SoftwareInfo", "TARVINO rix2/rix3").toHtmlEscaped(),
             QCoreApplication::translate("SoftwareInfo", "Zorvik AG").toHtmlEscaped());
}

} // namespace

PrintService::PrintService(QObject* parent)
    : QObject(parent) {
    m_instance = this;
}

QPrinter* PrintService::printer() {
    // Made on first use: a printer asks the print system for its defaults, which costs start-up
    // time most sessions never need.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        // Within the margins, so that header, content and footer stay inside the printable area.
        m_printer->setFullPage(false);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setPageOrientation(QPageLayout::Portrait);
        setMargins(*m_printer);
    }
    return m_printer.get();
}

PrintService::~PrintService() {
    // Documents laid out in the layout thread use its fonts: they go before it ends.
    qDeleteAll(findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly));
    if (m_preparing)
        QGuiApplication::restoreOverrideCursor();
    if (m_layoutThread) {
        // A report still being laid out is finished first; the wait lasts that long at most.
        m_layoutThread->quit();
        m_layoutThread->wait();
    }
    // Laid out while the service closed, it never reached the service.
    delete m_laidOut.fetchAndStoreAcquire(nullptr);
}

QRectF PrintService::contentRect(const QPrinter& printer) {
    const QRect paintRect = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal header = HeaderHeightPoints * printer.resolution() / PointsPerInch;
    return {0, header, qreal(paintRect.width()), paintRect.height() - lineHeight(printer) - header};
}

void PrintService::printReport(const QList<ReportSection>& sections, const QString& title, bool showPreview) {
    if (m_preparing) {
        qCInfo(reportLog) << ">> A report is still being prepared for printing";
        return;
    }
    m_preparing = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QFont font = ReportFont::font();
    // Laid out at the printer's page size and screen resolution, so that printing does not lay
    // it out again.
    const QSizeF pageSize = contentRect(*printer()).size();
    QThread* const gui = thread();
    QMetaObject::invokeMethod(
        &layoutContext(),
        [this, sections, title, font, pageSize, gui, showPreview] {
            QTextDocument* document = DocumentTemplate::render(sections, title, font);
            document->setPageSize(pageSize);
            document->pageCount();
            document->moveToThread(gui);
            // Held by the service until its thread takes it: a service closing meanwhile deletes it.
            m_laidOut.storeRelease(document);
            QMetaObject::invokeMethod(
                this, [this, showPreview] { prepared(showPreview); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

QObject& PrintService::layoutContext() {
    if (!m_layoutThread) {
        m_layoutThread = std::make_unique<QThread>();
        m_layoutThread->setObjectName(QStringLiteral("Report layout"));
        m_layoutContext = new QObject;
        m_layoutContext->moveToThread(m_layoutThread.get());
        connect(m_layoutThread.get(), &QThread::finished, m_layoutContext, &QObject::deleteLater);
        m_layoutThread->start();
    }
    return *m_layoutContext;
}

void PrintService::prepared(bool showPreview) {
    m_preparing = false;
    QGuiApplication::restoreOverrideCursor();
    askForPrint(m_laidOut.fetchAndStoreAcquire(nullptr), showPreview);
}

void PrintService::askForPrint(QTextDocument* document, bool showPreview) {
    if (!document) {
        qCWarning(reportLog) << ">> There is no document to print";
        return;
    }
    hold(document);
    nameOutput(*document);
    if (showPreview)
        this->showPreview();
    else
        printAfterDialog();
}

void PrintService::hold(QTextDocument* document) {
    if (document == m_document)
        return;
    if (m_document) {
        m_document->clear();
        m_document->deleteLater();
    }
    // As a child, a document still waiting for its deletion goes with the service.
    document->setParent(this);
    m_document = document;
    m_previewStale = true;
    emit documentChanged();
}

void PrintService::nameOutput(const QTextDocument& document) {
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    QPrinter& output = *printer();
    output.setDocName(title);
    // A file the user chose stays; the one proposed for the last document follows the new one.
    const QString chosen = output.outputFileName();
    if (!QPrinterInfo::availablePrinterNames().isEmpty() || (!chosen.isEmpty() && chosen != m_proposedFile))
        return;
    m_proposedFile =
        ExportFiles::documentsFilePath(QStringLiteral("%1.pdf").arg(ExportFiles::safeFileName(title)));
    output.setOutputFileName(m_proposedFile);
}

QPrintPreviewDialog& PrintService::previewDialog() {
    // Made on first use: building the dialog costs start-up time most sessions never need.
    if (!m_previewDialog || m_previewOutdated) {
        m_previewDialog = std::make_unique<QPrintPreviewDialog>(printer());
        m_previewDialog->installEventFilter(this);
        m_previewWidget = m_previewDialog->findChild<QPrintPreviewWidget*>();
        connect(m_previewDialog.get(), &QPrintPreviewDialog::paintRequested, this, &PrintService::print);
        m_previewOutdated = false;
        m_previewStale = true;
    }
    return *m_previewDialog;
}

// Qt's dialogs take their texts when they are built: after a language switch the preview is
// built anew.
bool PrintService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_previewDialog.get() && event->type() == QEvent::LanguageChange)
        m_previewOutdated = true;
    return QObject::eventFilter(watched, event);
}

void PrintService::showPreview() {
    QPrintPreviewDialog& dialog = previewDialog();
    dialog.setWindowTitle(QCoreApplication::translate("Generic", "Druckvorschau"));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The preview keeps the pages it painted last; a new document starts on its first page.
    if (m_previewStale && m_previewWidget) {
        m_previewWidget->updatePreview();
        m_previewWidget->setCurrentPage(1);
        m_previewStale = false;
    }
    dialog.exec();
}

void PrintService::printAfterDialog() {
    QPrintDialog dialog(printer());
    if (dialog.exec() == QDialog::Accepted)
        print(printer());
}

void PrintService::print(QPrinter* printer) {
    if (!printer || !m_document)
        return;
    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(reportLog).noquote()
            << ">> Cannot print on" << printer->printerName() << printer->outputFileName();
        return;
    }
    QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    layout->setPaintDevice(printer);
    const QRectF content = contentRect(*printer);
    // A report laid out beforehand at this size is not laid out again.
    if (m_document->pageSize() != content.size())
        m_document->setPageSize(content.size());
    const int pageCount = m_document->pageCount();
    const qreal pageHeight = content.height();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            printer->newPage();
        drawHeader(painter, content);
        painter.save();
        painter.setClipRect(content);
        painter.translate(content.x(), content.y() - page * pageHeight);
        m_document->drawContents(&painter, QRectF(0, page * pageHeight, content.width(), pageHeight));
        painter.restore();
        drawFooter(painter, content, page + 1, pageCount);
    }
    painter.end();
    // The printer may go before the document does.
    layout->setPaintDevice(nullptr);
}

void PrintService::drawHeader(QPainter& painter, const QRectF& content) {
    QStaticText header(headerHtml());
    header.setTextFormat(Qt::RichText);
    header.setTextWidth(content.width());
    painter.drawStaticText(QPointF(content.left(), 0), header);
}

void PrintService::drawFooter(QPainter& painter, const QRectF& content, int page, int pageCount) {
    const QRectF footer(content.left(), content.bottom(), content.width(), painter.fontMetrics().height());
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("QObject", "Page %1 of %2").arg(page).arg(pageCount));
}
