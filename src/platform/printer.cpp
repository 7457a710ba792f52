#include "platform/printer.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/painter_canvas.h"

namespace platform {
namespace {

std::string ToText(const QString& s) {
    const QByteArray bytes = s.toLocal8Bit();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string PrinterName(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QByteArray name = QFile::encodeName(printer.outputFileName());
        return std::string(name.constData(), std::size_t(name.size()));
    }
    return ToText(printer.printerName());
}

PrintOutcome Failed(const QPrinter& printer, std::string error) {
    return PrintOutcome{PrintOutcome::Status::Failed, PrinterName(printer), std::move(error)};
}

}  // namespace

void PreparePrinter(QPrinter& printer, std::string_view documentName) {
    printer.setDocName(QString::fromLatin1(documentName.data(), qsizetype(documentName.size())));
    printer.setColorMode(QPrinter::Color);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

PrintOutcome PrintOnPrinter(QPrinter& printer, const std::function<void(Canvas&)>& page) {
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid())
        return Failed(printer, std::string(NoPrinterError));
    QPainter painter;
    if (!painter.begin(&printer)) {
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        return Failed(printer, toFile ? "The file cannot be written." : "The printer cannot begin the document.");
    }
    {
        PainterCanvas canvas(painter);
        canvas.SetFontName(PrintFontName);
        canvas.SetFontSize(PrintFontSize);
        canvas.SetFontBold(false);
        page(canvas);
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error)
        return Failed(printer, "The printer reported an error; the page may not have been printed.");
    return PrintOutcome{PrintOutcome::Status::Printed, PrinterName(printer), {}};
}

}  // namespace platform
