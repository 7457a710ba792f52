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
    // is handed to the desktop's default application for it.
    explicit QtPlatform(QWidget* parent = nullptr, QString viewerProgram = {});

    void SetParent(QWidget* parent) { parent_ = parent; }

    std::string OpenFileDialog(std::string_view presetName) override;
    std::string SaveFileDialog() override;
    bool OpenInViewer(std::string_view fileName) override;
    PrintOutcome PrintDocument(std::string_view documentName, const std::function<void(Canvas&)>& page) override;
    core::Date Today() override;
    double NowSeconds() override;
    void YieldToEventLoop() override;

protected:
    void ShowMessageBox(std::string_view text, std::string_view title) override;

private:
    QWidget* parent_;
    QString viewerProgram_;
    QElapsedTimer clock_;
};

// A message text as Qt shows it: every "\r\n" and every lone "\r" becomes "\n".
QString MessageBoxText(std::string_view text);

}  // namespace platform
