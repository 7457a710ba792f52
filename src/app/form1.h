// The main window: it owns all state of the program from start to exit.
#pragma once

#include <QMainWindow>
#include <memory>

#include "model/frame_model.h"
#include "model/project_file.h"

class QAction;
class QLabel;
class QPushButton;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    model::FrameModel& Model() { return *model_; }
    model::ProjectBoxes& Boxes() { return boxes_; }
    model::EditorGrid& Grid() { return grid_; }

private:
    void BuildMenus();
    void BuildTitleScreen();

    std::unique_ptr<model::FrameModel> model_;
    model::ProjectBoxes boxes_;
    model::EditorGrid grid_;
};
