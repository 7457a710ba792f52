// The platform of the program: the desktop's services through Qt.
#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>
#include <QString>

class QWidget;

namespace platform {

class QtPlatform : public Platform {
public:
    // `parent` owns the modal boxes and dialogs (may be null). `viewerProgram` is the text
    // viewer started on a report with the file as its one argument; when empty, the file
    // is handed to the desktop's default application for it. When neither starts, the
    // program's own text window shows the file.
    explicit QtPlatform(QWidget* parent = nullptr, QString viewerProgram = {});

    void SetParent(QWidget* parent) { parent_ = parent; }

    std::string OpenFileDialog(std::string_view presetName) override;
    std::string SaveFileDialog() override;
    PrintOutcome PrintDocument(std::string_view documentName, const std::function<void(Canvas&)>& page) override;
    core::Date Today() override;
    double NowSeconds() override;
    void YieldToEventLoop() override;

protected:
    void ShowMessageBox(std::string_view text, std::string_view title) override;
    // The viewer program when one is named; otherwise the desktop's default application,
    // but only where a desktop session runs (without one the launcher may accept the file
    // and show nothing).
    bool StartDesktopViewer(const std::filesystem::path& file) override;
    bool ShowInOwnWindow(const std::filesystem::path& file) override;

private:
    QWidget* parent_;
    QString viewerProgram_;
    QElapsedTimer clock_;
};

// A message text as Qt shows it: every "\r\n" and every lone "\r" becomes "\n".
QString MessageBoxText(std::string_view text);

}  // namespace platform
