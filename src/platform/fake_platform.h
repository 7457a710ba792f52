// The platform of the tests: it records what the program asked of the desktop, answers the
// file dialogs from a queue and never opens a window or blocks.
#pragma once

#include "platform/platform.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QPrinter;

namespace platform {

class FakePlatform : public Platform {
public:
    struct ShownMessage {
        std::string text;
        std::string title;
    };
    enum class DialogKind { Open, Save };
    struct DialogRequest {
        DialogKind kind;
        std::string presetName;  // "" for the save dialog
    };

    std::string OpenFileDialog(std::string_view presetName) override;
    std::string SaveFileDialog() override;
    ViewerResult ShowTextFile(std::string_view fileName) override;
    // Prints to the PDF file that `printAnswers` names next (a real document through the
    // same printer code as the program's), or cancels when it names none.
    PrintOutcome PrintDocument(std::string_view documentName, const std::function<void(Canvas&)>& page) override;
    core::Date Today() override { return today; }
    // Returns the clock, then advances it by `clockStep`.
    double NowSeconds() override;
    void YieldToEventLoop() override;

    // Every message box, in order, with the title it showed.
    std::vector<ShownMessage> messages;

    // What the file dialogs answer, front first, for both dialogs in the order they are
    // shown; an empty queue answers "" (cancel).
    std::deque<std::string> dialogAnswers;
    std::vector<DialogRequest> dialogs;

    // Where OpenInViewer looks; empty means the current directory at the time of the call.
    std::filesystem::path viewerDirectory;
    // The names the program asked the viewer for, as given.
    std::vector<std::string> viewerRequests;
    // The files the desktop viewer was started on: the names as found in the directory.
    std::vector<std::string> viewerFiles;
    // Whether the desktop viewer starts, and whether the program's own text window can show
    // a file (a file it cannot read, say); the files it showed.
    bool desktopViewerStarts = true;
    bool ownWindowShows = true;
    std::vector<std::string> ownWindowFiles;

    // What the print dialog answers, front first: a PDF file name prints to that file, ""
    // cancels; an empty queue cancels.
    std::deque<std::string> printAnswers;
    // The names of the documents asked for, in order (also those cancelled).
    std::vector<std::string> printRequests;
    // When true there is no printer at all: the dialog cannot be shown and nothing prints.
    bool noPrinter = false;
    // When not empty, the printer reports this error once the page has been composed.
    std::string printerError;
    // What the user changes in the print dialog (the paper, its orientation), if anything.
    std::function<void(QPrinter&)> printDialogChanges;

    core::Date today{2024, 5, 17};

    // The clock: NowSeconds() returns `now` and then adds `clockStep`, so a paced wait
    // ends after a few calls; a step of 0 stops the clock.
    double now = 0.0;
    double clockStep = 0.01;

    // Number of YieldToEventLoop() calls; `onYield`, when set, runs at each of them, so a
    // test can act while an animation is waiting.
    int yields = 0;
    std::function<void()> onYield;

protected:
    void ShowMessageBox(std::string_view text, std::string_view title) override;
    std::filesystem::path ViewerDirectory() override;
    bool StartDesktopViewer(const std::filesystem::path& file) override;
    bool ShowInOwnWindow(const std::filesystem::path& file) override;

private:
    std::string NextAnswer();
};

}  // namespace platform
