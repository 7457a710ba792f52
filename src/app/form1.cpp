#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

// Window geometry is given in twips (1440 per inch) and placed through the screen's DPI.
int Twips(QWidget* w, double twips) {
    const double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent), model_(std::make_unique<model::FrameModel>()) {
    setObjectName("Form1");
    setWindowTitle("Ostravelin");
    model::ResetModel(*model_);
    BuildMenus();
    BuildTitleScreen();
    setFixedSize(Twips(this, 8200), Twips(this, 8500));
}

Form1::~Form1() = default;

void Form1::BuildMenus() {
    QMenu* file = menuBar()->addMenu("Input File");
    file->setObjectName("mFile");
    QAction* open = file->addAction("Open");
    open->setObjectName("mOpen");
    open->setEnabled(false);
    QAction* save = file->addAction("Save");
    save->setObjectName("mSave");
    save->setVisible(false);
    QAction* saveAs = file->addAction("Save As");
    saveAs->setObjectName("mSaveAs");
    saveAs->setVisible(false);
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("mExit");
    connect(exit, &QAction::triggered, qApp, &QApplication::quit);
}

void Form1::BuildTitleScreen() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto place = [&](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(Twips(this, left), Twips(this, top), Twips(this, width), Twips(this, height));
    };
    struct Title {
        const char* name;
        const char* text;
        double top;
        int points;
    } titles[] = {
        {"Label13", "O S T R A V E L I N", 1200, 22},
        {"Label14", "Design and Drawing", 2000, 14},
        {"Label15", "  Version:  2.0.1", 2600, 10},
        {"Label16", "  Warning: The User is Completly Responsible to the Results of This Program.", 6600, 8},
    };
    for (const auto& t : titles) {
        auto* label = new QLabel(t.text, central);
        label->setObjectName(t.name);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPointSize(t.points);
        label->setFont(f);
        place(label, 200, t.top, 7600, 600);
    }
    auto* exit = new QPushButton("Exit", central);
    exit->setObjectName("Command4");
    place(exit, 5200, 4600, 1800, 500);
    connect(exit, &QPushButton::clicked, qApp, &QApplication::quit);
}
