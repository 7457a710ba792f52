// The services of the desktop that the program uses: message boxes, the file dialogs, the
// text viewer, the date, the clock for paced animations and yielding to the event loop.
//
// The window and the routines behind it reach the desktop only through this interface:
// QtPlatform in the program, FakePlatform in tests (it never opens a window).
#pragma once

#include "core/messages.h"
#include "core/textfile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Canvas;

// What became of a printed document.
struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Cancelled;
    std::string printer;  // the printer's name, or the file printed to ("" when none)
    std::string error;    // what went wrong, when Failed
    bool toFile = false;  // the document went to a PDF file, named in `printer`
};

// The title of a message box that gives none of its own.
inline constexpr std::string_view ApplicationTitle = "Ostravelin";

class Platform : public core::MessageSink {
public:
    // A message box with an OK button; returns when the user has closed it. Lines of the
    // text are separated by a carriage return alone ("\r"); "\r\n" and "\n" are taken too.
    void MessageBox(std::string_view text) { ShowMessageBox(text, ApplicationTitle); }
    // The same with a title; an empty title shows the application's title.
    void MessageBox(std::string_view text, std::string_view title) {
        ShowMessageBox(text, title.empty() ? ApplicationTitle : title);
    }
    // As a message sink of the computing parts: a message box with the application's title.
    void Message(std::string_view text) override { MessageBox(text); }

    // The open dialog with its file name preset ("*.Vor" presets a filter); the chosen
    // file's name, or "" when the user cancelled.
    virtual std::string OpenFileDialog(std::string_view presetName) = 0;
    // The save dialog, nothing preset; the chosen name, or "" when the user cancelled.
    virtual std::string SaveFileDialog() = 0;

    // How a request to show a text file ended.
    enum class ViewerResult {
        Shown,       // in the desktop's text viewer or in the program's own text window
        NotFound,    // no such file in the directory
        CannotShow,  // the file is there, but neither viewer could show it
    };

    // Shows a text file of the current directory, found without regard to letter case (see
    // FindFileIgnoringCase): in the desktop's text viewer when one can be started on it,
    // otherwise in the program's own read-only text window. Does not wait for the viewer.
    virtual ViewerResult ShowTextFile(std::string_view fileName);
    // The same, true when the file is shown; telling the user why not is the caller's choice.
    bool OpenInViewer(std::string_view fileName) { return ShowTextFile(fileName) == ViewerResult::Shown; }

    // Prints a document of one page: the print dialog (the system's printers, and printing
    // to a PDF file), then `page` composes the page on the printer's canvas and the document
    // ends. A cancelled dialog calls nothing. `page` is called only once the printer has
    // begun the document; a failure before or after it is reported in the outcome.
    virtual PrintOutcome PrintDocument(std::string_view documentName,
                                       const std::function<void(Canvas&)>& page) = 0;

    // Today's date.
    virtual core::Date Today() = 0;
    // A monotonic clock in seconds, for pacing animations; only differences matter.
    virtual double NowSeconds() = 0;
    // Lets the event loop handle the events that are waiting, then returns.
    virtual void YieldToEventLoop() = 0;

protected:
    // Shows the box; `title` is never empty here.
    virtual void ShowMessageBox(std::string_view text, std::string_view title) = 0;

    // The directory whose files ShowTextFile shows (the current directory).
    virtual std::filesystem::path ViewerDirectory();
    // Starts the desktop's text viewer on an existing file, the file's name passed as one
    // argument; false when there is no desktop viewer or it cannot be started.
    virtual bool StartDesktopViewer(const std::filesystem::path& file) = 0;
    // Shows an existing file in the program's own read-only text window; false when the
    // file cannot be read.
    virtual bool ShowInOwnWindow(const std::filesystem::path& file) = 0;
};

// The file of `directory` whose name equals `fileName` without regard to letter case
// (ASCII letters): the exact name when it exists, otherwise the first match in name order.
// Only a plain name is looked up: a name that is empty, holds a directory part ("/" or
// "\\") or is "." or ".." gives no file, so nothing outside `directory` is ever named.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& directory,
                                                          std::string_view fileName);

}  // namespace platform
