// The program's own read-only text window for a report, used when the desktop has no text
// viewer that can be started on it.
#pragma once

#include <QPlainTextEdit>
#include <filesystem>

namespace platform {

class ReportWindow : public QPlainTextEdit {
    Q_OBJECT
public:
    // A window on the text of `file` (one byte per character; CRLF, LF and CR line ends
    // each end a line), captioned with the file's name, in a fixed-width font; or null when
    // the file cannot be read. The window deletes itself when it is closed.
    static ReportWindow* Open(const std::filesystem::path& file, QWidget* parent = nullptr);

    // The caption of the window of `file`.
    static QString CaptionOf(const std::filesystem::path& file);

private:
    explicit ReportWindow(QWidget* parent);
};

}  // namespace platform
