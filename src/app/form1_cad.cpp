// The main window's commands on the CAD drawing: the frame taken from a drawing file, the
// moment diagram, the detail sheet and the footings drawn into it, the drawing window, and
// the connection to the held drawing.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <system_error>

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

// The busy cursor while a command reads, draws and saves a drawing. Guards made while one is
// at work add nothing; a message box or a file dialog shown meanwhile lifts it (Lifted), so
// the user answers with the ordinary cursor.
class BusyCursor {
public:
    BusyCursor() : inner_(active_ != nullptr) {
        if (inner_) return;
        active_ = this;
        Show();
    }
    ~BusyCursor() {
        if (inner_) return;
        Hide();
        active_ = nullptr;
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // The ordinary cursor for as long as it lives, then the busy cursor again.
    class Lifted {
    public:
        Lifted() : busy_(active_) {
            if (busy_) busy_->Hide();
        }
        ~Lifted() {
            if (busy_) busy_->Show();
        }
        Lifted(const Lifted&) = delete;
        Lifted& operator=(const Lifted&) = delete;

    private:
        BusyCursor* busy_;
    };

private:
    void Show() {
        if (shown_) return;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown_ = true;
    }
    void Hide() {
        if (!shown_) return;
        QApplication::restoreOverrideCursor();
        shown_ = false;
    }

    static inline BusyCursor* active_ = nullptr;
    const bool inner_;
    bool shown_ = false;
};

void Tell(platform::Platform& p, std::string_view text) {
    BusyCursor::Lifted lifted;
    p.MessageBox(text);
}

std::string AskForDrawing(platform::Platform& p, std::string_view preset) {
    BusyCursor::Lifted lifted;
    return p.OpenFileDialog(preset);
}

}  // namespace

std::string Form1::CadDocumentName() const {
    if (!cad_->drawing) return "";
    return std::filesystem::path(cad_->drawing->FileName()).filename().string();
}

void Form1::HoldDrawing(cad::CadDrawing drawing, bool inFile) {
    if (cad_->drawing)
        *cad_->drawing = std::move(drawing);
    else
        cad_->drawing = std::make_unique<cad::CadDrawing>(std::move(drawing));
    cad_->drawingInFile = inFile;
    if (cadWindow_) cadWindow_->SetDrawing(cad_->drawing.get());
}

bool Form1::AttachDrawing(std::string& reason) {
    reason.clear();
    if (cad_->drawing) return true;
    const std::string name = AskForDrawing(platform_, "*.dxf");
    if (name.empty()) return false;
    cad::CadDrawing drawing;
    reason = cad::ReadDxf(name, drawing);
    if (!reason.empty()) return false;
    HoldDrawing(std::move(drawing), true);
    return true;
}

bool Form1::SaveCadDrawing() {
    if (!cad_->drawing) return false;
    const std::string error = cad::WriteDxf(*cad_->drawing, cad_->drawing->FileName());
    if (error.empty()) {
        cad_->drawingInFile = true;
        return true;
    }
    Tell(platform_, error);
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
    // The results, the pages and the go-to boxes go only once a frame is taken.
    TakeFrameFromDrawing();
}

void Form1::StartFromAutoCad() {
    TakeFrameFromDrawing();
}

void Form1::TakeFrameFromDrawing() {
    // The dialog starts at the held drawing's file.
    std::string preset = "*.dxf";
    if (cad_->drawing && !cad_->drawing->FileName().empty()) {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(cad_->drawing->FileName(), ec);
        if (!ec) preset = full.string();
    }
    const std::string name = AskForDrawing(platform_, preset);
    if (name.empty()) {
        Tell(platform_, NotReadyMessage);
        return;
    }
    // Everything is decided on copies: a drawing that is refused changes nothing.
    cad::CadDrawing drawing;
    auto taken = std::make_unique<model::FrameModel>(*model_);
    auto takenEditor = std::make_unique<editor::EditorState>(editor_);
    std::string reason;
    {
        BusyCursor busy;
        reason = cad::ReadDxf(name, drawing);
        if (reason.empty()) reason = editor::ImportFrameLines(drawing, *taken, *takenEditor);
        // A drawing whose frame layer holds no line that the import takes gives no member.
        if (reason.empty() && taken->NMembers == 0)
            reason = "The drawing \"" + name + "\" has no line on the layer \"Frame\"; nothing was taken.";
    }
    if (!reason.empty()) {
        Tell(platform_, NotReadyMessage);
        Tell(platform_, reason);
        return;
    }

    // The results of the frame in hand go with it.
    ClearResults();
    *model_ = std::move(*taken);
    editor_ = std::move(*takenEditor);
    HoldDrawing(std::move(drawing), true);
    acadConnected_ = 1;
    view_.ViewOriginX = 1000;
    view_.ViewOriginY = 4200;
    if (!cad_->AcadLayer.empty()) cad_->drawing->SetActiveLayer(cad_->AcadLayer);
    Tell(platform_, std::string(DealingMessage) + CadDocumentName());
    Command27->hide();
    Command28->hide();
    ShowDrawingWindow(true);
    Command5->hide();
    Command24->hide();
    // The moment diagram waits for the next Run, as the other commands on the results do.
    Command6->hide();
    view_.ViewScale = editor::EditorViewScale(*model_);
    cad_->Fs = 2000;
    design_.Fc = 300;
    TakeGrid();
    // Into the editor on the taken frame; this clears the analysis results, hides the pages
    // and the go-to boxes.
    BackToVelmisket();
}

bool Form1::DrawOutput(std::string_view kind, const std::function<std::string(cad::CadDrawing&)>& draw) {
    BusyCursor busy;
    // What another program changed in the file since it was read or saved is kept.
    cad::CadDrawing work;
    if (cad_->drawingInFile) {
        const std::string reason = cad::ReadDxf(cad_->drawing->FileName(), work);
        if (!reason.empty()) {
            Tell(platform_, reason);
            return false;
        }
    } else {
        work = *cad_->drawing;
    }
    if (!cad_->AcadLayer.empty()) work.SetActiveLayer(cad_->AcadLayer);
    work.BeginOutput(kind);
    const std::size_t first = work.EntityCount();
    if (const std::string message = draw(work); !message.empty()) {
        Tell(platform_, message);
        return false;
    }
    HoldDrawing(std::move(work), cad_->drawingInFile);
    ShowDrawingWindow(false);
    cadWindow_->ZoomToEntities(first);
    // Drawn is drawn: a save that fails leaves the file as it was and the drawing in memory.
    SaveCadDrawing();
    return true;
}

void Form1::DrawMomentCommand() {
    if (!cad_->drawing) {
        platform_.MessageBox("There is no CAD drawing to draw the moment diagram into.");
        return;
    }
    if (Command1->isHidden() || model_->NMembers < 1) {
        platform_.MessageBox("There are no analysis results to draw: run the analysis first.");
        return;
    }
    const bool drawn = DrawOutput(cad::MomentOutput, [this](cad::CadDrawing& d) {
        return cad::DrawMomentDiagram(d, cad_->AcadLayer, *model_, *results_, editor_.MaxMemberLength);
    });
    if (drawn) Command6->hide();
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
        if (!AttachDrawing(reason) && !reason.empty()) Tell(platform_, reason);
        if (!cad_->drawing) {
            // A new drawing beside the user's files, never over one of them.
            const std::filesystem::path here = std::filesystem::current_path();
            HoldDrawing(cad::CadDrawing((here / cad::NewDrawingName(here)).string()), false);
            started = true;
        }
    }
    cad::CadDrawing& d = *cad_->drawing;
    if (!cad_->AcadLayer.empty()) d.SetActiveLayer(cad_->AcadLayer);
    Tell(platform_,
         "The Active AutoCad 2000 or 2002 File is " + CadDocumentName() +
             "\rPlease note that:\rThis is not a final drawing.\rYou must review and complete the reinforcement."
             "\rMembers of width > 40 cm need stirrups with 4 legs.\rYou should move the section position at member "
             "ends at joints of more than one member, move it inside the member, it will be more conservative.");
    // A drawing read from a file keeps its own limits.
    if (started) d.SetLimits(0, 0, 30, 20);
    ShowDrawingWindow(true);
}

void Form1::DrawDetailsCommand() {
    if (!DesignForDrawing()) return;
    BusyCursor busy;
    if (acadConnected_ == 0) ConnectDrawing();
    // The shown design page goes back into the design arrays; cells that cannot be drawn
    // keep their stored values.
    TakeDesignCells();
    for (const std::string& m : cad::RefuseBadBarCells(designTable_, *model_, *designResults_)) Tell(platform_, m);
    ShowDesignTableState();
    StoreDesignPage();
    cad::SheetParameters p;
    p.CoverTop = design_.CoverTop;
    p.CoverBot = design_.CoverBot;
    p.CoverSide = design_.CoverSide;
    p.Fc = design_.Fc;
    p.MaxStirrupSpacing = core::ToNumber(Text12->Text());
    std::vector<std::string> notices;
    const bool drawn = DrawOutput(cad::DetailsOutput, [&](cad::CadDrawing& d) {
        notices.clear();
        return cad::DrawDetailSheet(d, cad_->AcadLayer, *model_, *results_, *designResults_, p, notices);
    });
    if (!drawn) return;
    Command23->hide();
    Command58->show();
    for (const std::string& n : notices) Tell(platform_, n);
}

void Form1::DrawFoundationsCommand() {
    if (!DesignForDrawing()) return;
    if (!cad_->drawing) {
        platform_.MessageBox("There is no CAD drawing to draw the footings into: draw the details first.");
        return;
    }
    BusyCursor busy;
    cad::FootingMaterials mat;
    mat.SoilPressure = core::ToNumber(Text27->Text()).value_or(std::nan(""));
    design_.SoilPressure = mat.SoilPressure;
    mat.Fc = design_.Fc;
    mat.Fs = cad_->Fs;
    std::vector<std::string> warnings;
    const bool drawn = DrawOutput(cad::FoundationsOutput, [&](cad::CadDrawing& d) {
        warnings.clear();
        return cad::DesignAndDrawFootings(d, cad_->AcadLayer, *model_, *results_, mat, warnings);
    });
    if (!drawn) return;
    for (const std::string& w : warnings) Tell(platform_, w);
}
