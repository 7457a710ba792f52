/*
 * Prints a one-page document either on a printer or into a PDF file. PrintOnPrinter chooses the
 * route by output format: a printer is painted on directly, while a PDF is built in memory and
 * written to disk afterwards. Both routes run through Compose, which scales the page with FitPage
 * and passes a prepared canvas to the callback. Failures come back as a PrintOutcome with an error
 * text. PreparePrinter sets the paper and margins that the later fit depends on.
 */
#include "platform/printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "core/textfile.h"
#include "platform/painter_canvas.h"

namespace platform {
namespace {

std::string ToText(const QString& s) {
    const QByteArray bytes = s.toLocal8Bit();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string PrinterName(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // The name is encoded as the file system expects it, since PrintToFile also opens the file
        // by this string.
        const QByteArray name = QFile::encodeName(printer.outputFileName());
        return std::string(name.constData(), std::size_t(name.size()));
    }
    return ToText(printer.printerName());
}

PrintOutcome Failed(const QPrinter& printer, std::string error) {
    PrintOutcome outcome{PrintOutcome::Status::Failed, PrinterName(printer), std::move(error)};
    outcome.toFile = printer.outputFormat() == QPrinter::PdfFormat;
    return outcome;
}

// NotBegun means the page callback was not called; with EndFailed it has already run.
enum class Composed { NotBegun, Ended, EndFailed };

// Begins a painter on `device`, lets `page` compose the page, fitted to the device's
// printable area, and ends the painter.
Composed Compose(QPaintDevice& device, const std::function<void(Canvas&)>& page) {
    QPainter painter;
    if (!painter.begin(&device)) return Composed::NotBegun;
    {
        const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
        const PageFit fit = FitPage(device.width(), device.height(), dpiX, dpiY);
        // Translating before scaling keeps the offsets in device pixels; the other order would
        // scale them too.
        painter.translate(fit.left, fit.top);
        painter.scale(fit.scale, fit.scale);
        // The canvas lives in an inner block so that its destructor restores the painter's
        // settings before painter.end() is called.
        PainterCanvas canvas(painter);
        // This is the page's size before scaling, the same product FitPage uses; the painter's
        // transform then fits it to the paper.
        canvas.SetPageSize(PageWidthTwips * dpiX / TwipsPerInch, PageHeightTwips * dpiY / TwipsPerInch);
        canvas.SetNoLigatures();
        canvas.SetFontName(PrintFontName);
        canvas.SetFontSize(PrintFontSize);
        canvas.SetFontBold(false);
        page(canvas);
    }
    return painter.end() ? Composed::Ended : Composed::EndFailed;
}

// The document for a PDF file: composed on a PDF writer in memory with the printer's paper,
// resolution and names, then written as a whole.
PrintOutcome PrintToFile(QPrinter& printer, const std::function<void(Canvas&)>& page) {
    const std::string file = PrinterName(printer);
    if (file.empty()) return Failed(printer, "No file was chosen to print to.");
    // Declared outside the block so that the bytes outlive the buffer and writer that fill them.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return Failed(printer, "The page cannot be composed.");
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        const Composed composed = Compose(writer, page);
        if (composed == Composed::NotBegun) return Failed(printer, "The page cannot be composed.");
        // An empty result counts as a failure even when the painter ended well. Returning here
        // leaves a file already on disk under that name untouched.
        if (composed == Composed::EndFailed || bytes.isEmpty())
            return Failed(printer, "The page could not be composed; the file was not written.");
    }
    // An empty string from WriteTextFile means success; otherwise it is the error text for the
    // outcome.
    std::string error = core::WriteTextFile(file, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!error.empty()) return Failed(printer, std::move(error));
    PrintOutcome printed{PrintOutcome::Status::Printed, file, {}};
    printed.toFile = true;
    return printed;
}

}  // namespace

void PreparePrinter(QPrinter& printer, std::string_view documentName) {
    printer.setDocName(QString::fromLatin1(documentName.data(), qsizetype(documentName.size())));
    printer.setColorMode(QPrinter::Color);
    // With full page off, the device's width and height cover only the area inside the margins,
    // which is what Compose passes to FitPage. Letter paper of 8.5 by 11 inches leaves 8 by 10.5.
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

PageFit FitPage(double width, double height, double dpiX, double dpiY) {
    const double pageWidth = PageWidthTwips * dpiX / TwipsPerInch, pageHeight = PageHeightTwips * dpiY / TwipsPerInch;
    // The comparisons are negated as a group so that NaN fails them too; unusable sizes give a
    // default PageFit.
    if (!(pageWidth > 0 && pageHeight > 0 && width > 0 && height > 0) || !std::isfinite(width) ||
        !std::isfinite(height))
        return {};
    // The smaller ratio keeps the whole page visible without distortion. A page of 800 by 1000
    // pixels on an area of 400 by 600 gets min(0.5, 0.6) = 0.5.
    double scale = std::min(width / pageWidth, height / pageHeight);
    // A paper whose printable area is the page's, but for a pixel of rounding, takes the
    // page as it is.
    if (std::abs(scale - 1) * std::max(pageWidth, pageHeight) < 1) scale = 1;
    // Centres the page: in that example left is 0 and top is (600 - 500) / 2 = 50. After the scale
    // is set to 1, an offset can be slightly negative, by less than a pixel.
    return PageFit{scale, (width - scale * pageWidth) / 2, (height - scale * pageHeight) / 2};
}

PrintOutcome PrintOnPrinter(QPrinter& printer, const std::function<void(Canvas&)>& page) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return PrintToFile(printer, page);
    if (!printer.isValid()) return Failed(printer, std::string(NoPrinterError));
    const Composed composed = Compose(printer, page);
    if (composed == Composed::NotBegun) return Failed(printer, "The printer cannot begin the document.");
    // The printer's state is read after the painter has ended, because an error can show there
    // even when end() succeeded.
    if (composed == Composed::EndFailed || printer.printerState() == QPrinter::Error)
        return Failed(printer, "The printer reported an error; the page may not have been printed.");
    return PrintOutcome{PrintOutcome::Status::Printed, PrinterName(printer), {}};
}

}  // namespace platform
