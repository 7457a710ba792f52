// The main window's commands on the CAD drawing: the frame taken from a drawing file, the
// moment diagram drawn into it, the drawing window, and the connection to the held drawing.
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <filesystem>

#include "app/cad_window.h"
#include "app/form1.h"
#include "app/widgets.h"
#include "core/textfile.h"
#include "cad/detail_sheet.h"
#include "cad/dxf_file.h"
#include "cad/footing_drawing.h"
#include "cad/moment_diagram.h"
#include "editor/cad_import.h"
#include "editor/drawing.h"
#include "platform/platform.h"

namespace {

const char* const NotReadyMessage =
    "AutoCad 2000 or 2002 File is not ready.\rOpen the AutoCad file which contains the frame in a Layer named "
    "''Frame'' and try again.";
const char* const DealingMessage = "Now Ostravelin Started Dealing With The AutoCad 2000 or 2002 File  ";

}  // namespace

std::string Form1::CadDocumentName() const {
    if (!cad_->drawing) return "";
    return std::filesystem::path(cad_->drawing->FileName()).filename().string();
}

bool Form1::AttachDrawing(std::string& reason) {
    reason.clear();
    if (cad_->drawing) return true;
    const std::string name = platform_.OpenFileDialog("*.dxf");
    if (name.empty()) return false;
    auto drawing = std::make_unique<cad::CadDrawing>();
    reason = cad::ReadDxf(name, *drawing);
    if (!reason.empty()) return false;
    cad_->drawing = std::move(drawing);
    return true;
}

bool Form1::SaveCadDrawing() {
    if (!cad_->drawing) return false;
    const std::string error = cad::WriteDxf(*cad_->drawing, cad_->drawing->FileName());
    if (error.empty()) return true;
    platform_.MessageBox(error);
    return false;
}

void Form1::ShowDrawingWindow(bool zoom) {
    if (!cadWindow_) cadWindow_ = new app::CadWindow(this);
    cadWindow_->SetDrawing(cad_->drawing.get());
    cadWindow_->show();
    cadWindow_->raise();
    if (zoom) cadWindow_->ZoomAll();
    cadWindow_->update();
}

void Form1::StartFromAutoCadMenu() {
    if (animationPlaying_) return;
    ClearResults();
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label10),
                       static_cast<QWidget*>(Text13[0]), static_cast<QWidget*>(Text13[1])})
        w->hide();
    StartFromAutoCad();
}

void Form1::StartFromAutoCad() {
    if (animationPlaying_) return;
    std::string reason;
    if (!AttachDrawing(reason)) {
        platform_.MessageBox(NotReadyMessage);
        if (!reason.empty()) platform_.MessageBox(reason);
        return;
    }
    acadConnected_ = 1;
    ImportFrameFromCad();
}

void Form1::ImportFrameFromCad() {
    view_.ViewOriginX = 1000;
    view_.ViewOriginY = 4200;
    cad::CadDrawing& d = *cad_->drawing;
    if (!cad_->AcadLayer.empty()) d.SetActiveLayer(cad_->AcadLayer);
    platform_.MessageBox(std::string(DealingMessage) + CadDocumentName());
    Command27->hide();
    Command28->hide();
    // The drawing window follows the walk: each entity is highlighted while it is examined.
    ShowDrawingWindow(true);
    std::string message;
    const bool taken = editor::ImportFrameLines(d, *model_, editor_, message,
                                                [&d](std::size_t k, bool on) { d.Highlight(k, on); });
    cadWindow_->update();
    if (!taken) {
        // The frame in hand and the way in stay as they were.
        platform_.MessageBox(message);
        return;
    }
    Command5->hide();
    Command24->hide();
    view_.ViewScale = editor::EditorViewScale(*model_);
    cad_->Fs = 2000;
    design_.Fc = 300;
    TakeGrid();
    // Into the editor on the taken frame; this clears the analysis results.
    BackToVelmisket();
}

void Form1::DrawMomentCommand() {
    if (animationPlaying_) return;
    if (!cad_->drawing) {
        platform_.MessageBox("There is no CAD drawing to draw the moment diagram into.");
        return;
    }
    if (Command1->isHidden() || model_->NMembers < 1) {
        platform_.MessageBox("There are no analysis results to draw: run the analysis first.");
        return;
    }
    std::string message;
    const bool drawn = cad::DrawMomentDiagram(*cad_->drawing, cad_->AcadLayer, *model_, *results_,
                                              editor_.MaxMemberLength, message);
    if (!drawn) {
        platform_.MessageBox(message);
        return;
    }
    // Drawn is drawn: a save that fails leaves the diagram in memory for the next save.
    Command6->hide();
    ShowDrawingWindow(false);
    SaveCadDrawing();
}

bool Form1::DesignForDrawing() {
    if (model_->DesignDone == 1 && !Command1->isHidden() && model_->NMembers >= 1) return true;
    platform_.MessageBox("There is no design to draw: run the analysis and the design first.");
    return false;
}

void Form1::ConnectDrawing() {
    bool started = false;
    if (!cad_->drawing) {
        std::string reason;
        if (!AttachDrawing(reason) && !reason.empty()) platform_.MessageBox(reason);
        if (!cad_->drawing) {
            // A new drawing beside the user's files, never over one of them.
            cad_->drawing = std::make_unique<cad::CadDrawing>(cad::NewDrawingName(std::filesystem::current_path()));
            started = true;
        }
    }
    cad::CadDrawing& d = *cad_->drawing;
    if (!cad_->AcadLayer.empty()) d.SetActiveLayer(cad_->AcadLayer);
    platform_.MessageBox(
        "The Active AutoCad 2000 or 2002 File is " + CadDocumentName() +
        "\rPlease note that:\rThis is not a final drawing.\rYou must review and complete the reinforcement."
        "\rMembers of width > 40 cm need stirrups with 4 legs.\rYou should move the section position at member "
        "ends at joints of more than one member, move it inside the member, it will be more conservative.");
    // A drawing read from a file keeps its own limits.
    if (started) d.SetLimits(0, 0, 30, 20);
    ShowDrawingWindow(true);
}

void Form1::DrawDetailsCommand() {
    if (animationPlaying_) return;
    if (!DesignForDrawing()) return;
    const bool connecting = acadConnected_ == 0;
    if (connecting) ConnectDrawing();
    // The shown design page goes back into the design arrays; cells that cannot be drawn
    // keep their stored values.
    TakeDesignCells();
    for (const std::string& m : cad::RefuseBadBarCells(designTable_, *model_, *designResults_))
        platform_.MessageBox(m);
    ShowDesignTableState();
    StoreDesignPage();
    cad::SheetParameters p;
    p.CoverTop = design_.CoverTop;
    p.CoverBot = design_.CoverBot;
    p.CoverSide = design_.CoverSide;
    p.Fc = design_.Fc;
    p.MaxStirrupSpacing = core::ToNumber(Text12->Text());
    std::string message;
    if (!cad::DrawDetailSheet(*cad_->drawing, cad_->AcadLayer, *model_, *results_, *designResults_, p, message)) {
        platform_.MessageBox(message);
        return;
    }
    Command23->hide();
    Command58->show();
    ShowDrawingWindow(connecting);
    SaveCadDrawing();
}

void Form1::DrawFoundationsCommand() {
    if (animationPlaying_) return;
    if (!DesignForDrawing()) return;
    if (!cad_->drawing) {
        platform_.MessageBox("There is no CAD drawing to draw the footings into: draw the details first.");
        return;
    }
    cad::FootingMaterials mat;
    mat.SoilPressure = core::ToNumber(Text27->Text()).value_or(std::nan(""));
    design_.SoilPressure = mat.SoilPressure;
    mat.Fc = design_.Fc;
    mat.Fs = cad_->Fs;
    std::vector<std::string> warnings;
    std::string message;
    if (!cad::DesignAndDrawFootings(*cad_->drawing, cad_->AcadLayer, *model_, *results_, mat, warnings, message)) {
        platform_.MessageBox(message);
        return;
    }
    for (const std::string& w : warnings) platform_.MessageBox(w);
    ShowDrawingWindow(false);
    SaveCadDrawing();
}
