/*
 * Stands in for the desktop by noting requests in public lists and counters and replying from
 * queues, flags and hooks that a test sets beforehand. Both file dialogs share one answer queue
 * through NextAnswer, while printing has its own. Printing and text viewing still pass through the
 * shared platform code, so a test exercises that code too.
 */
#include "platform/fake_platform.h"

#include <QFile>
#include <QPrinter>

#include "platform/printer.h"

namespace platform {

void FakePlatform::ShowMessageBox(std::string_view text, std::string_view title) {
    messages.push_back({std::string(text), std::string(title)});
}

std::string FakePlatform::NextAnswer() {
    if (dialogAnswers.empty()) return {};
    std::string answer = std::move(dialogAnswers.front());
    dialogAnswers.pop_front();
    return answer;
}

PrintOutcome FakePlatform::PrintDocument(std::string_view documentName, const std::function<void(Canvas&)>& page) {
    printRequests.emplace_back(documentName);
    // The request is already recorded here, but no print answer is used up, so the queue is
    // unchanged for the next call.
    if (noPrinter) return PrintOutcome{PrintOutcome::Status::Failed, {}, std::string(NoPrinterError)};
    std::string file;
    if (!printAnswers.empty()) {
        file = std::move(printAnswers.front());
        printAnswers.pop_front();
    }
    if (file.empty()) return PrintOutcome{PrintOutcome::Status::Cancelled, {}, {}};
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, documentName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(file)));
    // Runs after the PDF format and file name are set and before printing, so changes to the paper
    // apply to this document.
    if (printDialogChanges) printDialogChanges(printer);
    PrintOutcome outcome = PrintOnPrinter(printer, page);
    // Only a Printed outcome is turned into a failure; any other status keeps its own error.
    if (outcome.status == PrintOutcome::Status::Printed && !printerError.empty()) {
        outcome.status = PrintOutcome::Status::Failed;
        outcome.error = printerError;
    }
    return outcome;
}

std::string FakePlatform::OpenFileDialog(std::string_view presetName) {
    dialogs.push_back({DialogKind::Open, std::string(presetName)});
    return NextAnswer();
}

std::string FakePlatform::SaveFileDialog() {
    dialogs.push_back({DialogKind::Save, {}});
    return NextAnswer();
}

Platform::ViewerResult FakePlatform::ShowTextFile(std::string_view fileName) {
    viewerRequests.emplace_back(fileName);
    return Platform::ShowTextFile(fileName);
}

std::filesystem::path FakePlatform::ViewerDirectory() {
    return viewerDirectory.empty() ? Platform::ViewerDirectory() : viewerDirectory;
}

bool FakePlatform::StartDesktopViewer(const std::filesystem::path& file) {
    // A refused start adds nothing to viewerFiles.
    if (!desktopViewerStarts) return false;
    viewerFiles.push_back(file.filename().string());
    return true;
}

bool FakePlatform::ShowInOwnWindow(const std::filesystem::path& file) {
    if (!ownWindowShows) return false;
    ownWindowFiles.push_back(file.filename().string());
    return true;
}

double FakePlatform::NowSeconds() {
    // With the default values, three calls return 0, 0.01 and 0.02.
    const double t = now;
    now += clockStep;
    return t;
}

void FakePlatform::YieldToEventLoop() {
    // Counted before the hook runs, so onYield already sees 1 during the first call.
    ++yields;
    if (onYield) onYield();
}

}  // namespace platform
