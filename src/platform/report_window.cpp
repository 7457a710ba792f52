/*
 * Shows a report in a read-only text window. Open reads the whole file before it creates the
 * window, so a failure leaves nothing to delete, and it returns the window still hidden for the
 * caller to show.
 */
#include "platform/report_window.h"

#include <QFile>
#include <QFontMetrics>

#include "platform/interface_font.h"

namespace platform {

ReportWindow::ReportWindow(QWidget* parent) : QPlainTextEdit(parent) {
    // Without this flag a widget with a parent would be embedded in it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(FixedWidthFont());
}

QString ReportWindow::CaptionOf(const std::filesystem::path& file) {
    return QFile::decodeName(QByteArray::fromStdString(file.filename().string())) + QStringLiteral(" - Ostravelin");
}

ReportWindow* ReportWindow::Open(const std::filesystem::path& file, QWidget* parent) {
    QFile in(QFile::decodeName(QByteArray::fromStdString(file.string())));
    if (!in.open(QIODevice::ReadOnly)) return nullptr;
    QString text = QString::fromLatin1(in.readAll());
    // Pairs before lone "\r", or each CRLF would count as two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* w = new ReportWindow(parent);
    w->setPlainText(text);
    w->setWindowTitle(CaptionOf(file));
    // Wide enough for a report's lines of up to 100 columns, 40 lines high.
    const QFontMetrics fm(w->font());
    // In a fixed-width font one digit's width stands for every column.
    w->resize(fm.horizontalAdvance(QString(100, QLatin1Char('0'))) + 40, fm.lineSpacing() * 40 + 20);
    return w;
}

}  // namespace platform
