/*
 * Serves the program's requests for message boxes, file dialogs, printing, report viewing and time
 * through Qt. Texts and file names come in as bytes: message texts are read as Latin-1, while file
 * names pass through QFile's encoding in both directions, so a chosen path returns in the form the
 * file system takes. Message boxes and dialogs block their caller in a nested event loop; a
 * cancelled dialog gives an empty string or the Cancelled status.
 */
#include "platform/qt_platform.h"
#include "platform/report_window.h"

#include "platform/printer.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

#include <system_error>

namespace platform {
namespace {

// The program's texts hold one byte per character.
QString FromText(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// A file name of the program (bytes in the file system's encoding) for Qt.
QString FromFileNameText(std::string_view name) {
    return QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
}

std::string FromFileName(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace

QString MessageBoxText(std::string_view text) {
    QString result = FromText(text);
    // The pairs go first: "a\r\nb" becomes "a\nb", whereas replacing lone "\r" first would leave
    // "a\n\nb", an extra blank line.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QtPlatform::QtPlatform(QWidget* parent, QString viewerProgram)
    : parent_(parent), viewerProgram_(std::move(viewerProgram)) {
    // NowSeconds counts from this start, so its values are only good for differences, not as a
    // time of day.
    clock_.start();
}

void QtPlatform::ShowMessageBox(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, FromText(title), MessageBoxText(text), QMessageBox::Ok, parent_);
    // Blocks the program's other windows even when there is no parent to be modal to.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string QtPlatform::OpenFileDialog(std::string_view presetName) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(QDir::current());
    const QString preset = FromFileNameText(presetName);
    // A pattern such as "*.txt" becomes the first filter, with "*" as the way to see everything;
    // no file is chosen and the folder stays the current one.
    if (preset.contains(QLatin1Char('*')) || preset.contains(QLatin1Char('?'))) {
        dialog.setNameFilters({preset, QStringLiteral("*")});
    } else if (!preset.isEmpty()) {
        // A file's name or path: the dialog opens in its folder with it chosen, showing the
        // files of its kind.
        const QFileInfo file(preset);
        // A relative name is resolved against the current directory; if its folder does not exist,
        // the dialog stays where it was set above.
        if (file.absoluteDir().exists()) dialog.setDirectory(file.absoluteDir());
        const QString suffix = file.suffix();
        // "beam.txt" gives the filter "*.txt *.TXT"; a name without a suffix sets no filter.
        if (!suffix.isEmpty())
            dialog.setNameFilters({QStringLiteral("*.%1 *.%2").arg(suffix.toLower(), suffix.toUpper()),
                                   QStringLiteral("*")});
        dialog.selectFile(file.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return FromFileName(dialog.selectedFiles().constFirst());
}

std::string QtPlatform::SaveFileDialog() {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Admits a name that does not exist yet; by default Qt asks before an existing file is taken.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QDir::current());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return FromFileName(dialog.selectedFiles().constFirst());
}

bool QtPlatform::StartDesktopViewer(const std::filesystem::path& found) {
    const QString file = QFile::decodeName(QByteArray::fromStdString(found.string()));
    // The name goes to the viewer as one argument; no shell ever sees it.
    if (!viewerProgram_.isEmpty()) return QProcess::startDetached(viewerProgram_, QStringList{file});
    const QString qpa = QGuiApplication::platformName();
    // These Qt platforms have no visible display, so a viewer is not tried and the caller learns
    // that nothing was started.
    if (qpa == QLatin1String("offscreen") || qpa == QLatin1String("minimal")) return false;
    if (qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP") && qEnvironmentVariableIsEmpty("DESKTOP_SESSION"))
        return false;
    // True means only that the request was handed over. Building the URL from a local path keeps a
    // "#" in a file name from being read as a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtPlatform::ShowInOwnWindow(const std::filesystem::path& file) {
    ReportWindow* w = ReportWindow::Open(file, parent_);
    // False tells the caller that the file could not be read and no window exists.
    if (!w) return false;
    w->show();
    w->raise();
    return true;
}

PrintOutcome QtPlatform::PrintDocument(std::string_view documentName, const std::function<void(Canvas&)>& page) {
    QPrinter printer(QPrinter::HighResolution);
    // Must come before the dialog, which starts from these settings and then writes the user's
    // choices into the same printer; afterwards it would overwrite them.
    PreparePrinter(printer, documentName);
    QPrintDialog dialog(&printer, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The document has one page, so the dialog offers no other range.
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome{PrintOutcome::Status::Cancelled, {}, {}};
    return PrintOnPrinter(printer, page);
}

core::Date QtPlatform::Today() {
    const QDate d = QDate::currentDate();
    return core::Date{d.year(), d.month(), d.day()};
}

double QtPlatform::NowSeconds() { return double(clock_.nsecsElapsed()) / 1e9; }

// User input is handled too, so the program's own handlers can run inside this call; a caller must
// expect its state to have changed on return.
void QtPlatform::YieldToEventLoop() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
