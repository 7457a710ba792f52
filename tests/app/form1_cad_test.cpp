// The CAD drawing on the real window: a frame taken from a DXF file into the editor (and a
// drawing refused without a change), the moment diagram, the detail sheet and the footings
// drawn back into that file, each read anew before it is drawn into and shown in the drawing
// window, under the busy cursor while the command works.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/cad_window.h"
#include "app/form1.h"
#include "app/widgets.h"
#include "cad/detail_sheet.h"
#include "cad/dxf_file.h"
#include "core/textfile.h"
#include "model/project_file.h"
#include "ezdxf_check.h"
#include "window_test.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* OverhangWarningStart = "Warning: the column at joint ";

// The warnings of footings whose columns overhang them, taken out of `messages`: the light
// frames of these tests stand on small eccentric footings, which all get one.
std::vector<std::string> TakeOverhangWarnings(std::vector<platform::FakePlatform::ShownMessage>& messages) {
    std::vector<std::string> taken;
    std::erase_if(messages, [&](const platform::FakePlatform::ShownMessage& m) {
        if (m.text.rfind(OverhangWarningStart, 0) != 0) return false;
        taken.push_back(m.text);
        return true;
    });
    return taken;
}

class Form1CadTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form_->show();
    }
    void Band(double x1, double y1, double x2, double y2) {
        UserBand(form_->Picture2, Pixel(x1, y1), Pixel(x2, y2));
    }
    void Press(QWidget* w) { UserClick(w); }
    // On the editor's canvas, by bands across the frame from x = -1 to `right`: fixed
    // supports at the joints on y = 0, and the uniform load of the load box (-2 t/m) on the
    // members along y = 4.
    void FixBaseAndLoadBeams(double right) {
        Form1& f = *form_;
        Press(f.Command46);
        Press(f.Frame6[8]);
        Press(f.Command47);
        Band(-1, -1, right, 1);
        Press(f.Command35);
        Press(f.Frame6[0]);
        Press(f.Command36);
        Band(-1, 3, right, 5);
    }
    // The project file `name` of a continuous beam of `spans` spans of 5 m, 25 x 40 cm under
    // 2 t/m (the span `heavy` under 3e4 t/m, which no section carries), fixed at its left end
    // and supported with restraint `others` at the other joints.
    void WriteBeam(const std::string& name, int spans, double others, int heavy = 0) {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        m->NJoints = spans + 1;
        for (int j = 2; j <= spans + 1; ++j) m->JointX[j] = 5 * (j - 1);
        m->NMembers = spans;
        for (int i = 1; i <= spans; ++i) {
            m->MemberJ1[i] = i, m->MemberJ2[i] = i + 1, m->MemberEnds[i] = 11;
            m->MemberB[i] = 25, m->MemberT[i] = 40;
            m->Wy[i][1] = i == heavy ? -3e4 : -2;
        }
        m->NSupports = spans + 1;
        for (int k = 1; k <= spans + 1; ++k) m->SupportJoint[k] = k, m->SupportRestraint[k] = k == 1 ? 111 : others;
        ASSERT_EQ(model::WriteProjectFile(name, *m, {}, {}), "");
    }
    // The project file `name` opened through the editor, run and designed: the design frame
    // shown.
    void OpenRunAndDesign(const std::string& name) {
        OpenThroughEditor(name);
        Press(form_->Command15);
        Press(form_->Command9);
    }
    // A fixed-ended beam of 5 m under 2 t/m read from a project file, run, designed, and its
    // detail sheet drawn: the design frame stays open with "Draw Foundations".
    void DrawSheetOfBeam() {
        Form1& f = *form_;
        ASSERT_NO_FATAL_FAILURE(WriteBeam("beam.Vor", 1, 111));
        OpenRunAndDesign("beam.Vor");
        Press(f.Command23);
    }
    void Shot(QWidget* w, const char* file) {
        QApplication::processEvents();
        const QPixmap picture = w->grab();
        EXPECT_FALSE(picture.isNull());
        if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
            picture.save(QString::fromStdString((fs::path(shots) / file).string()));
    }
    // A drawing file `name` with the lines (x1, y1, x2, y2) on the layer "Frame", and a line
    // on another layer.
    struct Line {
        double x1, y1, x2, y2;
    };
    void WriteFrameLines(const std::string& name, std::initializer_list<Line> lines) {
        WriteFrameLines(name, std::vector<Line>(lines));
    }
    void WriteFrameLines(const std::string& name, const std::vector<Line>& lines) {
        cad::CadDrawing d;
        d.AddLayer("Frame");
        d.SetActiveLayer("Frame");
        for (const Line& l : lines) d.AddLine({l.x1, l.y1, 0}, {l.x2, l.y2, 0});
        d.AddLayer("Walls");
        d.SetActiveLayer("Walls");
        d.AddLine({-1, -1, 0}, {7, -1, 0});
        ASSERT_EQ(cad::WriteDxf(d, name), "");
    }
    // A portal 6 m wide and 4 m high.
    void WritePortal(const std::string& name) { WriteFrameLines(name, {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}}); }
    // Start from AutoCad on the title screen with the drawing `name`, fixed bases and loaded
    // beams up to x = `right`, OK and Run: the result screen, Draw Moment shown.
    void RunFrameOfDrawing(const std::string& name, double right) {
        Form1& f = *form_;
        platform_.dialogAnswers.push_back(name);
        Press(f.Command5);
        ASSERT_EQ(f.AcadConnected(), 1) << (platform_.messages.empty() ? "" : platform_.messages.back().text);
        FixBaseAndLoadBeams(right);
        Press(f.Command33);
        Press(f.Command15);
        ASSERT_FALSE(f.Command6->isHidden());
        platform_.messages.clear();
    }
    // A new window on an empty folder, for the next row of a table.
    void Restart() {
        form_.reset();
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        platform_.messages.clear();
        platform_.dialogs.clear();
        platform_.dialogAnswers.clear();
        NewWindow(true);
    }
    // Modify Input Data and Run again: Draw Moment is shown again.
    void RunAgain() {
        Form1& f = *form_;
        Press(f.Command16);
        Press(f.Command15);
        ASSERT_FALSE(f.Command6->isHidden());
        platform_.messages.clear();
    }
    // What ezdxf prints for `script` on the file; the test skips without ezdxf.
    std::string Ezdxf(const char* script, const std::string& file) {
        std::string out;
        EXPECT_EQ(cadtest::RunPython(script, dir_ / file, out), 0) << out;
        return out;
    }
    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// ezdxf, as another program the user edits the drawing with: a line on the layer "UserEdit"
// added to the model space, and the file saved over.
const char* const AppendUserLineScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
if not doc.layers.has_entry("UserEdit"):
    doc.layers.new("UserEdit")
doc.modelspace().add_line((20, 20), (25, 22), dxfattribs={"layer": "UserEdit"})
doc.saveas(sys.argv[1])
print("saved")
)PY";

// The defining points of the model-space entities, one a line: "point <kind> <layer> <type>
// x y", the kind being the program's mark (the first string of its OSTRAVELIN extended data)
// or "-".
const char* const PointsScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def mark(e):
    if e.has_xdata("OSTRAVELIN"):
        for code, value in e.get_xdata("OSTRAVELIN"):
            if code == 1000:
                return value
    return "-"
for e in doc.modelspace():
    t = e.dxftype()
    if t == "LINE":
        pts = [e.dxf.start, e.dxf.end]
    elif t == "TEXT":
        pts = [e.dxf.insert]
    elif t in ("CIRCLE", "ARC"):
        c, r = e.dxf.center, e.dxf.radius
        pts = [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]
    elif t == "SOLID":
        pts = [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.get("vtx3", e.dxf.vtx2)]
    elif t == "LWPOLYLINE":
        pts = list(e.get_points("xy"))
    elif t == "DIMENSION":
        pts = [e.dxf.defpoint2, e.dxf.defpoint3, e.dxf.text_midpoint]
    elif t == "POINT":
        pts = [e.dxf.location]
    else:
        pts = []
    for p in pts:
        print("point %s %s %s %.9f %.9f" % (mark(e), e.dxf.layer, t, p[0], p[1]))
)PY";

struct DrawingPoint {
    std::string kind, layer, type;
    double x, y;
};
std::vector<DrawingPoint> ParsePoints(const std::string& out) {
    std::vector<DrawingPoint> points;
    std::istringstream in(out);
    std::string word;
    while (in >> word) {
        if (word != "point") continue;
        DrawingPoint p;
        in >> p.kind >> p.layer >> p.type >> p.x >> p.y;
        points.push_back(p);
    }
    return points;
}

// Start from AutoCad on a portal drawing, supports and a load by bands, OK, Run, Draw Moment:
// the file then holds the moment diagram's lines and its title on the layer "Moment".
TEST_F(Form1CadTest, PortalFromDrawingToMomentDiagram) {
    Form1& f = *form_;
    WritePortal("portal.dxf");
    platform_.dialogAnswers.push_back("portal.dxf");
    Press(f.Command5);
    ASSERT_EQ(platform_.dialogs.size(), 1u);
    EXPECT_EQ(platform_.dialogs[0].presetName, "*.dxf");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Now Ostravelin Started Dealing With The AutoCad 2000 or 2002 File  portal.dxf");
    EXPECT_EQ(f.AcadConnected(), 1);
    EXPECT_FALSE(f.Picture2->isHidden());
    EXPECT_TRUE(f.Command5->isHidden());
    EXPECT_TRUE(f.Command24->isHidden());
    auto& m = f.Model();
    ASSERT_EQ(m.NJoints, 4);
    ASSERT_EQ(m.NMembers, 3);
    EXPECT_EQ(f.Editor().EdNMembers, 3);
    ASSERT_NE(f.DrawingWindow(), nullptr);
    EXPECT_EQ(f.DrawingWindow()->windowTitle(), "portal.dxf");
    Shot(&f, "cad-1-editor.png");
    Shot(f.DrawingWindow(), "cad-1-drawing.png");

    FixBaseAndLoadBeams(7);
    ASSERT_EQ(m.NSupports, 2);
    EXPECT_EQ(m.Wy[2][1], -2);
    platform_.messages.clear();
    Press(f.Command33);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command6->isHidden());
    Press(f.Command15);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_FALSE(f.Command6->isHidden());

    Press(f.Command6);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command6->isHidden());
    Shot(f.DrawingWindow(), "cad-2-moment.png");
    f.DrawingWindow()->ZoomAll();
    Shot(f.DrawingWindow(), "cad-3-whole.png");

    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
        fs::copy_file("portal.dxf", fs::path(shots) / "cad-portal-moment.dxf", fs::copy_options::overwrite_existing);
    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("portal.dxf", back), "");
    EXPECT_EQ(back.CountOnLayer("Frame"), 3u);
    EXPECT_EQ(back.CountOnLayer("Walls"), 1u);
    // Per member: two end ordinates; the columns 20 hatching lines and the outline, the
    // loaded beam 20 hatching lines and 20 outline pieces; and the title.
    EXPECT_EQ(back.CountOnLayer("Moment"), 1u + 2 * (2 + 20 + 1) + (2 + 40));
    bool title = false;
    for (const auto& e : back.Entities())
        if (e.kind == cad::EntityKind::Text && e.layer == "Moment") {
            title = e.text == "The Scale of Moment 1:10 m.t";
            EXPECT_NEAR(e.p[0].y, -5, 1e-9);
            EXPECT_NEAR(e.height, 6.0 / 15, 1e-9);
        }
    EXPECT_TRUE(title);
}

// A two-bay portal taken from a drawing, analysed and designed: "Draw to  AutoCad" draws the
// detail sheet and "Draw Foundations" the footings into the same file, each drawn again
// replacing itself; ezdxf reads it with a clean audit.
TEST_F(Form1CadTest, TwoBayPortalDetailSheetAndFootings) {
    Form1& f = *form_;
    WriteFrameLines("bays.dxf", {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}, {6, 4, 12, 4}, {12, 0, 12, 4}});
    platform_.dialogAnswers.push_back("bays.dxf");
    Press(f.Command5);
    auto& m = f.Model();
    ASSERT_EQ(m.NMembers, 5);
    FixBaseAndLoadBeams(13);
    ASSERT_EQ(m.NSupports, 3);
    Press(f.Command33);
    Press(f.Command15);
    // The editor's OK builds a new model: the reference above is stale from here on.
    platform_.messages.clear();
    // No drawing without a design (the command itself: its button is not shown yet).
    ASSERT_TRUE(f.Command58->isHidden());
    f.DrawFoundationsCommand();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("no design"), std::string::npos);
    platform_.messages.clear();
    Press(f.Command9);
    ASSERT_FALSE(f.Command23->isHidden());
    platform_.messages.clear();
    Press(f.Command23);
    // The frame was taken from the drawing: no notice, the same document.
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command23->isHidden());
    EXPECT_FALSE(f.Command58->isHidden());
    f.DrawingWindow()->ZoomAll();
    Shot(f.DrawingWindow(), "cad-4-sheet.png");
    {
        // The wheel zooms about the mouse: in on the section of member 2.
        app::CadWindow& w = *f.DrawingWindow();
        const double x0 = w.ViewLeft(), y0 = w.ViewTop();
        const QPointF at((8.6 - x0) / w.UnitsPerPixel(), (y0 - (-6.5)) / w.UnitsPerPixel());
        const double before = w.UnitsPerPixel();
        for (int k = 0; k < 10; ++k) {
            QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&w, &wheel);
        }
        EXPECT_LT(w.UnitsPerPixel(), before / 5);
        EXPECT_NEAR(w.ViewLeft() + at.x() * w.UnitsPerPixel(), 8.6, 1e-6);
        Shot(&w, "cad-4b-section.png");
        w.ZoomAll();
    }
    // Designed and drawn again, and the footings drawn twice: each replaces the one before.
    SlideDesignFrame();
    Press(f.Command9);
    Press(f.Command23);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    Press(f.Command58);
    Press(f.Command58);
    // The outer columns (joints 1 and 6) overhang their footings, at each of the two runs.
    const auto overhangs = TakeOverhangWarnings(platform_.messages);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_EQ(overhangs.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(overhangs[k].rfind(std::string(OverhangWarningStart) + (k % 2 ? "6 " : "1 "), 0), 0u) << overhangs[k];
    f.DrawingWindow()->ZoomAll();
    Shot(f.DrawingWindow(), "cad-5-footings.png");
    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
        fs::copy_file("bays.dxf", fs::path(shots) / "cad-bays.dxf", fs::copy_options::overwrite_existing);

    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("bays.dxf", back), "");
    for (const char* layer : {"ConcreteP", "StirrupP", "RftP", "ConcreteN", "StirrupN", "RftN", "ConcFrame", "RftF",
                              "StirrupF", "FoundationT", "Columns", "FoundationP", "FoundationR", "FoundationRft"})
        EXPECT_GT(back.CountOnLayer(layer), 0u) << layer;
    // Two face lines a member.
    std::size_t faces = 0;
    for (const auto& e : back.Entities()) faces += e.layer == "ConcFrame" && e.kind == cad::EntityKind::Line;
    EXPECT_EQ(faces, 10u);
    // Per positive section: four outline lines and two dimensions on "ConcreteP", with the
    // title and two cut marks.
    EXPECT_EQ(back.CountOnLayer("ConcreteP"), 5u * (4 + 2 + 3));
    EXPECT_EQ(back.CountOnLayer("Columns"), 3u * 6);

    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
    std::string out;
    ASSERT_EQ(cadtest::RunPython(cadtest::AuditScript, dir_ / "bays.dxf", out), 0) << out;
    EXPECT_NE(out.find("audit errors=0"), std::string::npos) << out;
    EXPECT_NE(out.find("removed=0"), std::string::npos) << out;
    for (const char* text : {"text StirrupF Scale:  1 : 25 |", "text StirrupF Details of Reinforcement|",
                             "text ConcreteP Sec. 1-1|", "text ConcreteN Sec. 5-5|", "text FoundationT Foundations Table|",
                             "text FoundationT At Joint 1|"})
        EXPECT_EQ(Count(out, text), 1u) << text;
    // One row a support, at the row's baseline.
    for (int k = 1; k <= 3; ++k) {
        const int joint = static_cast<int>(f.Model().SupportJoint[k]);
        char row[96];
        std::snprintf(row, sizeof row, "text FoundationT At Joint %d|-8.500000|%.6f|", joint, -4.5 - 0.3 * k);
        EXPECT_NE(out.find(row), std::string::npos) << row << "\n" << out.substr(0, 2000);
    }
}

// A frame read from a project file, never taken from a drawing: "Draw to  AutoCad" asks for a
// drawing, starts a new one beside the user's files when the dialog is cancelled, shows the
// notice, and the footings are designed with Fs = 2000 from the start.
TEST_F(Form1CadTest, ProjectFileFrameStartsNewDrawingAndDesignsFootings) {
    Form1& f = *form_;
    ASSERT_NO_FATAL_FAILURE(WriteBeam("frame.Vor", 2, 110));
    OpenRunAndDesign("frame.Vor");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_FALSE(f.Command23->isHidden());
    std::ofstream("Drawing1.dxf") << "a drawing of the user\n";
    // A bar count of 0 on the shown page is refused; the stored count stays.
    const std::string stored = f.Text30[1]->Text();
    f.Text30[1]->SetText("0");
    Press(f.Command23);
    ASSERT_EQ(platform_.dialogs.size(), 2u);
    EXPECT_EQ(platform_.dialogs[1].presetName, "*.dxf");
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[0].text.rfind("The Active AutoCad 2000 or 2002 File is Drawing2.dxf\rPlease note that:\r"
                                               "This is not a final drawing.\r", 0),
              0u)
        << platform_.messages[0].text;
    EXPECT_NE(platform_.messages[1].text.find("Member 1"), std::string::npos) << platform_.messages[1].text;
    EXPECT_NE(platform_.messages[1].text.find("NBarMaxT"), std::string::npos) << platform_.messages[1].text;
    EXPECT_EQ(f.Text30[1]->Text(), stored);
    EXPECT_EQ(core::GeneralForm(f.DesignArrays().NBarMaxT[1]), stored);
    EXPECT_EQ(f.Cad().drawing->GetLimits(), (cad::Limits{0, 0, 30, 20}));
    ASSERT_TRUE(fs::exists("Drawing2.dxf"));
    std::ifstream user("Drawing1.dxf");
    std::string line;
    std::getline(user, line);
    EXPECT_EQ(line, "a drawing of the user");

    platform_.messages.clear();
    Press(f.Command58);
    TakeOverhangWarnings(platform_.messages);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("Drawing2.dxf", back), "");
    int rows = 0;
    for (const auto& e : back.Entities()) rows += e.kind == cad::EntityKind::Text && e.text.rfind("At Joint ", 0) == 0;
    EXPECT_EQ(rows, 3);
    EXPECT_GT(back.CountOnLayer("FoundationR"), 0u);
}

// A member the design could not size is left out of the sheet, named in one message that
// says what can help; the designed members, the title and the footings are drawn. (The
// member's eight empty bar cells were each refused in a message box, and then the whole
// sheet was refused for its designed stirrup spacing of 0: nothing was drawn and "Draw
// Foundations" never appeared.)
TEST_F(Form1CadTest, MemberNotDesignedIsLeftOutAndTheRestIsDrawn) {
    Form1& f = *form_;
    ASSERT_NO_FATAL_FAILURE(WriteBeam("heavy.Vor", 3, 111, 2));
    OpenRunAndDesign("heavy.Vor");
    ASSERT_EQ(f.DesignArrays().NotDesigned[2], 1);
    ASSERT_EQ(f.DesignArrays().NotDesigned[1] + f.DesignArrays().NotDesigned[3], 0);
    platform_.messages.clear();
    Press(f.Command23);
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[0].text.rfind("The Active AutoCad 2000 or 2002 File is ", 0), 0u);
    EXPECT_EQ(platform_.messages[1].text,
              "Member 2 is not designed, so it is left out of the detail sheet. Designing the frame again cannot "
              "size it; a larger section or a smaller load can.");
    EXPECT_TRUE(f.Command23->isHidden());
    EXPECT_TRUE(f.Command58->isVisible());
    Shot(f.DrawingWindow(), "cad-6-left-out.png");
    const cad::CadDrawing& d = *f.Cad().drawing;
    const auto texts = [&](const std::string& s) {
        return std::count_if(d.Entities().begin(), d.Entities().end(),
                             [&](const cad::Entity& e) { return e.kind == cad::EntityKind::Text && e.text == s; });
    };
    EXPECT_EQ(texts("Sec. 1-1"), 2);
    EXPECT_EQ(texts("Sec. 3-3"), 2);
    EXPECT_EQ(texts("Sec. 2-2"), 0);
    EXPECT_EQ(texts(cad::SheetTitle), 1);
    std::size_t faces = 0;
    for (const auto& e : d.Entities()) faces += e.layer == "ConcFrame";
    EXPECT_EQ(faces, 4u);
    platform_.messages.clear();
    const std::size_t before = d.EntityCount();
    Press(f.Command58);
    EXPECT_GT(f.Cad().drawing->EntityCount(), before);
    EXPECT_GT(f.Cad().drawing->CountOnLayer("FoundationT"), 0u);
}

// A soil pressure box without a number refuses the footings instead of dividing by zero.
TEST_F(Form1CadTest, FootingsRefusedWithoutSoilPressure) {
    Form1& f = *form_;
    DrawSheetOfBeam();
    platform_.messages.clear();
    const std::size_t before = f.Cad().drawing->EntityCount();
    f.Text27->SetText("");
    Press(f.Command58);
    ASSERT_FALSE(platform_.messages.empty());
    EXPECT_NE(platform_.messages.back().text.find("soil pressure"), std::string::npos) << platform_.messages.back().text;
    EXPECT_EQ(f.Cad().drawing->EntityCount(), before);
}

// "Draw Foundations" appears beside the design frame that stays open after the detail
// sheet: inside the window, and under no other control, so the user can click it (it stood
// at the window's right edge, cut off there and under the design frame).
TEST_F(Form1CadTest, DrawFoundationsButtonClickableBesideDesignFrame) {
    Form1& f = *form_;
    DrawSheetOfBeam();
    ASSERT_TRUE(f.Frame1->isVisible());
    ASSERT_TRUE(f.Command58->isVisible());
    EXPECT_TRUE(f.rect().contains(f.Command58->geometry())) << "the window ends at x " << f.width();
    for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The window's own drawing surface lies below every control.
        if (w == f.Command58 || w == f.Surface || w->isWindow() || !w->isVisible() ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        EXPECT_FALSE(w->geometry().intersects(f.Command58->geometry()))
            << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
    EXPECT_LE(QFontMetrics(f.Command58->font()).horizontalAdvance(f.Command58->text()), f.Command58->width() - 6);
    platform_.messages.clear();
    const std::size_t before = f.Cad().drawing->EntityCount();
    Press(f.Command58);
    TakeOverhangWarnings(platform_.messages);
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_GT(f.Cad().drawing->EntityCount(), before);
}

// "Draw Foundations" goes with the design it draws: Modify Input Data clears the design and
// hides the command, which no longer stays on the result screen only to refuse.
TEST_F(Form1CadTest, DrawFoundationsGoesWithTheDesign) {
    Form1& f = *form_;
    DrawSheetOfBeam();
    ASSERT_TRUE(f.Command58->isVisible());
    platform_.messages.clear();
    SlideDesignFrame();
    Press(f.Command16);
    EXPECT_TRUE(f.Command58->isHidden());
    Press(f.Command15);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command58->isHidden());
    Press(f.Command9);
    EXPECT_TRUE(f.Command58->isHidden());
    Press(f.Command23);
    EXPECT_TRUE(f.Command58->isVisible());
}

// The moment diagram without analysis results (before a Run, or after the editor cleared
// them) is refused with a message and draws nothing.
TEST_F(Form1CadTest, MomentDiagramRefusedWithoutResults) {
    Form1& f = *form_;
    WritePortal("portal.dxf");
    platform_.dialogAnswers.push_back("portal.dxf");
    Press(f.Command5);
    platform_.messages.clear();
    const std::size_t before = f.Cad().drawing->EntityCount();
    f.DrawMomentCommand();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("no analysis results"), std::string::npos);
    EXPECT_EQ(f.Cad().drawing->EntityCount(), before);
}

// Start from AutoCad asks for the drawing every time, its dialog starting at the held
// drawing's file, and takes the frame of the file chosen (the second one from the menu, the
// title screen's command being gone): after a frame taken from a drawing and run, and after a
// detail sheet drawn into a new drawing for a frame read from a project file. The held
// drawing's file is never written by it.
TEST_F(Form1CadTest, StartFromAutoCadAsksEveryTimeAndTakesTheNewFile) {
    struct Row {
        const char* before;
        std::function<void()> reach;  // the screen the second Start starts from
        const char* held;             // the held drawing's file then
    };
    const Row rows[] = {
        {"a frame of a drawing, run",
         [&] {
             WritePortal("portal.dxf");
             RunFrameOfDrawing("portal.dxf", 7);
         },
         "portal.dxf"},
        {"a detail sheet of a project file's frame",
         [&] {
             WriteBeam("frame.Vor", 2, 110);
             OpenRunAndDesign("frame.Vor");
             // The dialog of the drawing is cancelled: a new drawing.
             Press(form_->Command23);
             ASSERT_TRUE(fs::exists("Drawing1.dxf"));
             EXPECT_EQ(form_->AcadConnected(), 0);
             platform_.messages.clear();
         },
         "Drawing1.dxf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        Restart();
        Form1& f = *form_;
        WriteFrameLines("bays.dxf", {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}, {6, 4, 12, 4}, {12, 0, 12, 4}});
        ASSERT_NO_FATAL_FAILURE(row.reach());
        ASSERT_FALSE(f.Command1->isHidden());
        const std::string heldBytes = scratch_.Read(row.held);
        const std::size_t asked = platform_.dialogs.size();
        platform_.dialogAnswers.push_back("bays.dxf");
        ChooseMenu("Input File", "Start From AutoCad 2000 File");
        ASSERT_EQ(platform_.dialogs.size(), asked + 1);
        EXPECT_EQ(platform_.dialogs.back().presetName, (fs::current_path() / row.held).string());
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text,
                  "Now Ostravelin Started Dealing With The AutoCad 2000 or 2002 File  bays.dxf");
        EXPECT_EQ(f.AcadConnected(), 1);
        EXPECT_EQ(f.Model().NMembers, 5);
        EXPECT_EQ(f.Model().NJoints, 6);
        EXPECT_EQ(f.Editor().EdNMembers, 5);
        EXPECT_EQ(fs::path(f.Cad().drawing->FileName()).filename(), "bays.dxf");
        EXPECT_EQ(f.DrawingWindow()->windowTitle(), "bays.dxf");
        // Into the editor: the results of the frame before are gone.
        EXPECT_TRUE(f.Command1->isHidden());
        EXPECT_TRUE(f.Command6->isHidden());
        EXPECT_TRUE(f.Picture2->isVisible());
        EXPECT_EQ(scratch_.Read(row.held), heldBytes);
    }
}

// A drawing that is refused, or a dialog that is cancelled, changes nothing: neither on the
// title screen with no drawing held, nor on the result screen of a frame of 21 members taken
// from a drawing (its pages and go-to boxes shown). The refused file is not written.
TEST_F(Form1CadTest, RefusedDrawingChangesNothing) {
    struct Refused {
        const char* what;
        std::function<void()> write;  // writes "refused.dxf"; none for a cancelled dialog
        const char* reason;           // in the second message; none for a cancelled dialog
    };
    auto lines = [](int n, bool joined) {
        std::vector<Line> v;
        for (int k = 0; k < n; ++k) v.push_back(joined ? Line{0, 0, 1, 0} : Line{3.0 * k, 0, 3.0 * k + 1, 0});
        return v;
    };
    // 11 columns and 10 beams, taken from a drawing and run.
    auto RunFrame21 = [&] {
        std::vector<Line> frame;
        for (int k = 0; k <= 10; ++k) frame.push_back({2.0 * k, 0, 2.0 * k, 4});
        for (int k = 0; k < 10; ++k) frame.push_back({2.0 * k, 4, 2.0 * k + 2, 4});
        WriteFrameLines("frame21.dxf", frame);
        RunFrameOfDrawing("frame21.dxf", 21);
    };
    const Refused refused[] = {
        {"a cancelled dialog", nullptr, nullptr},
        {"no DXF file", [] { std::ofstream("refused.dxf") << "no drawing\n"; }, "refused.dxf"},
        {"no line on the layer Frame",
         [&] {
             // A line too short to take on "Frame", the others elsewhere.
             cad::CadDrawing d;
             d.AddLayer("Frame");
             d.SetActiveLayer("Frame");
             d.AddLine({0, 0, 0}, {0.005, 0, 0});
             d.AddLayer("Walls");
             d.SetActiveLayer("Walls");
             d.AddLine({0, 0, 0}, {6, 0, 0});
             ASSERT_EQ(cad::WriteDxf(d, "refused.dxf"), "");
         },
         "has no line on the layer \"Frame\""},
        {"502 lines on the layer Frame", [&] { WriteFrameLines("refused.dxf", lines(502, true)); }, "501"},
        {"502 end points on the layer Frame", [&] { WriteFrameLines("refused.dxf", lines(251, false)); }, "end points"},
    };
    struct Screen {
        const char* what;
        std::function<void()> reach;
    };
    const Screen screens[] = {
        {"the title screen", [] {}},
        {"the results of a frame of a drawing", [&] { RunFrame21(); }},
        {"the second input page of a frame run",
         [&] {
             RunFrame21();
             Press(form_->Command16);
             Press(form_->Command27);
         }},
    };
    struct State {
        int acadConnected, members, joints, editorMembers;
        const cad::CadDrawing* drawing;
        std::string file, caption;
        std::size_t entities;
        double results;
        // Each control's visibility, and whether it is hidden itself (a control of a page
        // that is not shown comes back with its page).
        std::vector<std::pair<bool, bool>> shown;
        bool operator==(const State&) const = default;
    };
    auto state = [&] {
        Form1& f = *form_;
        const cad::CadDrawing* d = f.Cad().drawing.get();
        State s{f.AcadConnected(), f.Model().NMembers, f.Model().NJoints, f.Editor().EdNMembers, d,
                d ? d->FileName() : "", f.DrawingWindow() ? f.DrawingWindow()->windowTitle().toStdString() : "",
                d ? d->EntityCount() : 0, 0.0, {}};
        for (int i = 1; i <= f.Model().NMembers; ++i)
            for (int row = 1; row <= 6; ++row) s.results += std::fabs(f.Results().MemberEndForce(i, row, 1));
        for (QWidget* w : std::initializer_list<QWidget*>{f.Command1, f.Command5, f.Command6, f.Command9, f.Command24,
                                                          f.Command27, f.Command28, f.Label7, f.Label10, f.Text13[0],
                                                          f.Text13[1], f.Picture2})
            s.shown.emplace_back(w->isVisible(), w->isHidden());
        return s;
    };
    for (const Screen& screen : screens) {
        for (const Refused& r : refused) {
            SCOPED_TRACE(std::string(r.what) + " on " + screen.what);
            Restart();
            Form1& f = *form_;
            ASSERT_NO_FATAL_FAILURE(screen.reach());
            const bool results = f.AcadConnected() == 1;
            if (results) {
                // The 21 members are paged: Next or Back and the go-to boxes are there,
                // shown or with the input page.
                ASSERT_FALSE(f.Command27->isHidden() && f.Command28->isHidden());
                ASSERT_FALSE(f.Label7->isHidden());
                ASSERT_FALSE(f.Text13[0]->isHidden());
                ASSERT_FALSE(f.Command6->isHidden());
            }
            if (r.write) { ASSERT_NO_FATAL_FAILURE(r.write()); }
            const std::string bytes = r.write ? scratch_.Read("refused.dxf") : "";
            const State before = state();
            platform_.dialogAnswers.push_back(r.write ? "refused.dxf" : "");
            if (results)
                ChooseMenu("Input File", "Start From AutoCad 2000 File");
            else
                Press(f.Command5);
            const auto& shown = platform_.messages;
            EXPECT_EQ(shown.size(), r.reason ? 2u : 1u);
            if (!shown.empty()) { EXPECT_EQ(shown[0].text.rfind("AutoCad 2000 or 2002 File is not ready.\r", 0), 0u); }
            if (r.reason && shown.size() > 1) {
                EXPECT_NE(shown[1].text.find(r.reason), std::string::npos) << shown[1].text;
            }
            EXPECT_TRUE(state() == before);
            // On the result screen (Command1 shown) the results were there to keep.
            if (before.shown[0].first) { EXPECT_GT(before.results, 0); }
            if (r.write) { EXPECT_EQ(scratch_.Read("refused.dxf"), bytes); }
        }
    }
}

// Another program's edit of the drawing between two Draw Moment commands is kept, and the
// second diagram replaces the first: one title, as many entities on "Moment" as one diagram
// has.
TEST_F(Form1CadTest, SecondMomentDiagramKeepsTheUsersEditAndReplacesTheFirst) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    Form1& f = *form_;
    WritePortal("portal.dxf");
    ASSERT_NO_FATAL_FAILURE(RunFrameOfDrawing("portal.dxf", 7));
    Press(f.Command6);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    const std::string first = Ezdxf(cadtest::AuditScript, "portal.dxf");
    const std::size_t moment = Count(first, "entity Moment ");
    EXPECT_EQ(moment, 1u + 2 * (2 + 20 + 1) + (2 + 40));
    ASSERT_NE(Ezdxf(AppendUserLineScript, "portal.dxf").find("saved"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(RunAgain());
    Press(f.Command6);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    const std::string out = Ezdxf(cadtest::AuditScript, "portal.dxf");
    EXPECT_NE(out.find("audit errors=0"), std::string::npos) << out;
    EXPECT_EQ(Count(out, "entity UserEdit LINE"), 1u) << out;
    EXPECT_EQ(Count(out, "text Moment The Scale of Moment 1:10 m.t|"), 1u) << out;
    EXPECT_EQ(Count(out, "entity Moment "), moment);
    EXPECT_EQ(Count(out, "entity Frame LINE"), 3u);
    EXPECT_EQ(Count(out, "entity Walls LINE"), 1u);
    // The window shows the drawing as read anew.
    EXPECT_EQ(f.DrawingWindow()->Drawing(), f.Cad().drawing.get());
    EXPECT_EQ(f.Cad().drawing->CountOnLayer("UserEdit"), 1u);
}

// A drawing file that has gone or no longer reads is named in a message, and nothing is
// drawn or written; once the file is back, Draw Moment draws into it.
TEST_F(Form1CadTest, MomentDiagramIntoAGoneOrDamagedFileRefused) {
    struct Row {
        const char* what;
        std::function<void()> spoil;
        bool gone;
    };
    const Row rows[] = {
        {"deleted", [] { fs::remove("portal.dxf"); }, true},
        {"damaged",
         [] { std::ofstream("portal.dxf", std::ios::binary) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n"; }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        Form1& f = *form_;
        WritePortal("portal.dxf");
        ASSERT_NO_FATAL_FAILURE(RunFrameOfDrawing("portal.dxf", 7));
        const std::size_t before = f.Cad().drawing->EntityCount();
        row.spoil();
        const std::string bytes = row.gone ? "" : scratch_.Read("portal.dxf");
        Press(f.Command6);
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_NE(platform_.messages[0].text.find("portal.dxf"), std::string::npos) << platform_.messages[0].text;
        EXPECT_EQ(fs::exists("portal.dxf"), !row.gone);
        if (!row.gone) { EXPECT_EQ(scratch_.Read("portal.dxf"), bytes); }
        EXPECT_EQ(f.Cad().drawing->EntityCount(), before);
        EXPECT_FALSE(f.Command6->isHidden());

        WritePortal("portal.dxf");
        platform_.messages.clear();
        Press(f.Command6);
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
        cad::CadDrawing back;
        ASSERT_EQ(cad::ReadDxf("portal.dxf", back), "");
        EXPECT_EQ(back.CountOnLayer("Moment"), 1u + 2 * (2 + 20 + 1) + (2 + 40));
    }
}

// A drawing that cannot be saved: the message names the file, which stays as it was; the
// next Draw Moment reads the file anew and leaves one diagram in it.
TEST_F(Form1CadTest, FailedSaveKeepsTheFile) {
    Form1& f = *form_;
    WritePortal("portal.dxf");
    ASSERT_NO_FATAL_FAILURE(RunFrameOfDrawing("portal.dxf", 7));
    const std::string bytes = scratch_.Read("portal.dxf");
    fs::permissions("portal.dxf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Press(f.Command6);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("portal.dxf"), std::string::npos) << platform_.messages[0].text;
    EXPECT_NE(platform_.messages[0].text.find("read-only"), std::string::npos) << platform_.messages[0].text;
    EXPECT_EQ(scratch_.Read("portal.dxf"), bytes);

    fs::permissions("portal.dxf", fs::perms::owner_write, fs::perm_options::add);
    ASSERT_NO_FATAL_FAILURE(RunAgain());
    Press(f.Command6);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("portal.dxf", back), "");
    EXPECT_EQ(back.CountOnLayer("Moment"), 1u + 2 * (2 + 20 + 1) + (2 + 40));
    EXPECT_EQ(back.CountOnLayer("Frame"), 3u);
}

// A drawing the program started that could not be saved has no file to read: the next
// command draws into it as it is in memory, and its save then holds both.
TEST_F(Form1CadTest, UnsavedNewDrawingDrawnIntoAsItIs) {
    Form1& f = *form_;
    ASSERT_NO_FATAL_FAILURE(WriteBeam("beam.Vor", 1, 111));
    OpenRunAndDesign("beam.Vor");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    // A folder where the new file's temporary copy would go: the save fails.
    fs::create_directory("Drawing1.dxf.tmp~");
    Press(f.Command23);
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[0].text.rfind("The Active AutoCad 2000 or 2002 File is Drawing1.dxf\r", 0), 0u);
    EXPECT_NE(platform_.messages[1].text.find("Drawing1.dxf"), std::string::npos) << platform_.messages[1].text;
    EXPECT_FALSE(fs::exists("Drawing1.dxf"));

    fs::remove("Drawing1.dxf.tmp~");
    platform_.messages.clear();
    Press(f.Command58);
    TakeOverhangWarnings(platform_.messages);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("Drawing1.dxf", back), "");
    // The sheet of the one member (four outline lines, two dimensions, the title and two cut
    // marks on "ConcreteP") and the footings.
    EXPECT_EQ(back.CountOnLayer("ConcreteP"), 4u + 2 + 3);
    int tables = 0;
    for (const auto& e : back.Entities()) tables += e.kind == cad::EntityKind::Text && e.text == "Foundations Table";
    EXPECT_EQ(tables, 1);
}

// After each drawing command the drawing window shows the whole of what it drew, together
// with the frame's lines: the moment diagram, the detail sheet, and the footings (which lie
// left of the frame, down to x = -30). The points are those ezdxf reads from the file, by
// the program's mark.
TEST_F(Form1CadTest, DrawingWindowShowsWhatWasDrawn) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    Form1& f = *form_;
    WriteFrameLines("bays.dxf", {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}, {6, 4, 12, 4}, {12, 0, 12, 4}});
    ASSERT_NO_FATAL_FAILURE(RunFrameOfDrawing("bays.dxf", 13));
    struct Step {
        std::string_view kind;
        QPushButton* button;
    };
    for (const Step& step : {Step{cad::MomentOutput, f.Command6}, Step{cad::DetailsOutput, f.Command23},
                             Step{cad::FoundationsOutput, f.Command58}}) {
        SCOPED_TRACE(std::string(step.kind));
        if (step.kind == cad::DetailsOutput) Press(f.Command9);
        Press(step.button);
        TakeOverhangWarnings(platform_.messages);
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
        const app::CadWindow& w = *f.DrawingWindow();
        const std::vector<DrawingPoint> points = ParsePoints(Ezdxf(PointsScript, "bays.dxf"));
        std::size_t drawn = 0, frame = 0;
        double left = 0;
        for (const DrawingPoint& p : points) {
            const bool isFrame = p.layer == "Frame" && p.type == "LINE";
            if (p.kind != step.kind && !isFrame) continue;
            (isFrame ? frame : drawn) += 1;
            left = std::min(left, p.x);
            EXPECT_TRUE(w.ViewLeft() <= p.x && p.x <= w.ViewRight() && w.ViewBottom() <= p.y && p.y <= w.ViewTop())
                << p.layer << " " << p.type << " (" << p.x << ", " << p.y << ") outside x " << w.ViewLeft() << ".."
                << w.ViewRight() << ", y " << w.ViewBottom() << ".." << w.ViewTop();
        }
        EXPECT_EQ(frame, 10u);
        EXPECT_GT(drawn, 20u);
        if (step.kind == cad::FoundationsOutput) { EXPECT_LE(left, -30); }
    }
}

bool BusyCursorShown() {
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

// The test platform that also notes each message box and file dialog shown under the busy
// cursor.
class CursorPlatform : public platform::FakePlatform {
public:
    std::vector<std::string> busyAt;
    std::string OpenFileDialog(std::string_view presetName) override {
        Note("the dialog " + std::string(presetName));
        return FakePlatform::OpenFileDialog(presetName);
    }

protected:
    void ShowMessageBox(std::string_view text, std::string_view title) override {
        Note(std::string(text));
        FakePlatform::ShowMessageBox(text, title);
    }

private:
    void Note(std::string what) {
        if (BusyCursorShown()) busyAt.push_back(std::move(what));
    }
};

// Notes whether the busy cursor shows when the drawing window is first shown.
class ShowNoter : public QObject {
public:
    std::vector<bool> busyAtShow;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == "CadWindow") busyAtShow.push_back(BusyCursorShown());
        return false;
    }
};

class Form1CadCursorTest : public Form1CadTest {
protected:
    void SetUp() override {
        Form1CadTest::SetUp();
        form_ = std::make_unique<Form1>(cursor_);
        form_->Load(false);
        form_->show();
    }
    CursorPlatform cursor_;
};

// The drawing commands show the busy cursor while they read, draw and save, and the ordinary
// one at every message box and file dialog and once they are done, whether they draw, are
// refused or cannot save.
TEST_F(Form1CadCursorTest, BusyCursorWhileDrawingOnly) {
    Form1& f = *form_;
    ShowNoter noter;
    QApplication::instance()->installEventFilter(&noter);
    ASSERT_NO_FATAL_FAILURE(WriteBeam("frame.Vor", 2, 110));
    Press(f.Command24);
    cursor_.dialogAnswers.push_back("frame.Vor");
    ChooseMenu("Input File", "Open");
    Press(f.Command33);
    Press(f.Command15);
    Press(f.Command9);
    ASSERT_TRUE(cursor_.messages.empty()) << cursor_.messages.front().text;
    ASSERT_FALSE(BusyCursorShown());

    // The detail sheet asks for a drawing (cancelled: a new one), shows the notice, and
    // then the drawing window while it works.
    Press(f.Command23);
    ASSERT_EQ(cursor_.dialogs.size(), 2u);
    ASSERT_EQ(cursor_.messages.size(), 1u);
    ASSERT_TRUE(fs::exists("Drawing1.dxf"));
    EXPECT_EQ(noter.busyAtShow, std::vector<bool>{true});
    EXPECT_FALSE(BusyCursorShown());

    const std::string soil = f.Text27->Text();
    struct Step {
        const char* what;
        std::function<void()> before;
        const char* message;  // a part of the one message the command shows; none for none
    };
    const Step steps[] = {
        {"footings drawn", [] {}, nullptr},
        {"footings refused", [&] { f.Text27->SetText(""); }, "soil pressure"},
        {"footings not saved",
         [&] {
             f.Text27->SetText(soil);
             fs::permissions("Drawing1.dxf", fs::perms::owner_read);
         },
         "Drawing1.dxf\" is read-only"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        cursor_.messages.clear();
        step.before();
        Press(f.Command58);
        TakeOverhangWarnings(cursor_.messages);
        ASSERT_EQ(cursor_.messages.size(), step.message ? 1u : 0u);
        if (step.message) {
            EXPECT_NE(cursor_.messages[0].text.find(step.message), std::string::npos) << cursor_.messages[0].text;
        }
        EXPECT_FALSE(BusyCursorShown());
    }
    EXPECT_TRUE(cursor_.busyAt.empty()) << cursor_.busyAt.front();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

// A user's drawing made by another DXF writer (ezdxf: blocks and their references, hatches,
// splines, ellipses, multi-line texts, leaders, dimensions, paper-space entities, 29 text
// styles, 24 linetypes, colour overrides, extended data, objects), in every release the
// samples come in: after each drawing command every entity of the user's is still there with
// its handle, type, layer, colour, linetype, geometry and text, every table, object and header
// variable is unchanged, the release is kept, ezdxf's audit finds no error, and LibreCAD
// renders the file. (Once block references, hatches, splines and paper-space texts vanished,
// the styles shrank to the standard ones, colour overrides became BYLAYER and an R12 file came
// back as R2000.)
TEST_F(Form1CadTest, UsersDrawingKeptWholeByEveryDrawingCommand) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
    std::string out;
    ASSERT_EQ(cadtest::WriteSampleDrawings(dir_ / "samples", out), 0) << out;
    for (const char* sample : {"user_r2000.dxf", "user_r2004.dxf", "user_r12.dxf", "user_r12_nohandles.dxf"}) {
        SCOPED_TRACE(sample);
        const fs::path original = dir_ / "samples" / sample;
        const fs::path drawing = dir_ / sample;
        fs::copy_file(original, drawing, fs::copy_options::overwrite_existing);
        NewWindow(true);
        Form1& f = *form_;
        platform_.dialogAnswers.push_back(drawing.string());
        Press(f.Command5);
        ASSERT_EQ(f.AcadConnected(), 1);
        ASSERT_EQ(f.Model().NMembers, 3);
        FixBaseAndLoadBeams(7);
        Press(f.Command33);
        Press(f.Command15);
        const struct {
            QPushButton* button;
            const char* kind;
        } commands[] = {{f.Command6, "Moment"}, {f.Command9, nullptr}, {f.Command23, "Details"}, {f.Command58, "Foundations"}};
        for (const auto& c : commands) {
            platform_.messages.clear();
            Press(c.button);
            TakeOverhangWarnings(platform_.messages);
            ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
            if (!c.kind) continue;
            // The extents in the header take in what was drawn; every other variable stays.
            ASSERT_EQ(cadtest::CompareDrawings(original, drawing, out,
                                               {"--ignore-header", "$EXTMIN", "--ignore-header", "$EXTMAX"}),
                      0)
                << c.kind << "\n" << out;
            EXPECT_NE(out.find("verdict ok"), std::string::npos) << out;
            EXPECT_NE(out.find(std::string("new-kind ") + c.kind), std::string::npos) << out;
        }
        if (cadtest::LibreCadAvailable()) {
            EXPECT_TRUE(cadtest::RendersInLibreCad(drawing, out)) << out;
        }
    }
}

namespace {

// The portal of the fixture, designed, its detail sheet drawn into a new drawing and its
// footings drawn: the column at the fixed support (joint 1) overhangs its RC footing. It is
// named in one warning, the footings are drawn as designed, and the row of joint 1 carries
// the mark that the note under the table explains. (The column hung over the edge of its
// eccentric footing with its starter bar outside the concrete, and nothing said so.)
TEST_F(Form1CadTest, PortalColumnOverhangingItsFootingIsWarnedAndMarked) {
    Form1& f = *form_;
    fs::copy_file(fs::path(OSTRAVELIN_FIXTURES) / "editor_portal.Vor", dir_ / "portal.Vor");
    OpenRunAndDesign("portal.Vor");
    Press(f.Command23);
    ASSERT_TRUE(fs::exists("Drawing1.dxf"));
    const struct Case {
        const char* soil;
        const char* overhang;  // PC 140 x 270 (245 at 2.5 kg/cm2), e = 0.891 m, column 40 deep
    } cases[] = {
        {"1", "4.1 cm"},  // (40 - 210) / 2 + 89.1
        // (40 - 195) / 2 + 89.1, and 5 cm more in the plan, whose RC footing starts at the
        // 60 cm margin's place and is 10 cm longer.
        {"2.5", "16.6 cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soil);
        // Back from the drawing window to the main window, into the soil pressure box.
        f.activateWindow();
        UserType(f.Text27, c.soil);
        platform_.messages.clear();
        Press(f.Command58);
        ASSERT_EQ(platform_.messages.size(), 1u);
        const std::string& w = platform_.messages[0].text;
        EXPECT_EQ(w.rfind(std::string("Warning: the column at joint 1 overhangs its RC footing by ") + c.overhang, 0), 0u)
            << w;
        EXPECT_NE(w.find("combined or strap footing is needed"), std::string::npos) << w;
        f.DrawingWindow()->ZoomAll();
        Shot(f.DrawingWindow(), (std::string("cad-6-overhang-") + c.soil + ".png").c_str());
        if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
            fs::copy_file("Drawing1.dxf", fs::path(shots) / (std::string("cad-overhang-") + c.soil + ".dxf"),
                          fs::copy_options::overwrite_existing);
        if (std::getenv("OSTRAVELIN_SHOTS")) {
            // The wheel zooms in on the table and the footing beside it.
            app::CadWindow& w = *f.DrawingWindow();
            const QPointF at((-7 - w.ViewLeft()) / w.UnitsPerPixel(), (w.ViewTop() - (-3)) / w.UnitsPerPixel());
            for (int k = 0; k < 6; ++k) {
                QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(&w, &wheel);
            }
            Shot(&w, (std::string("cad-6b-table-") + c.soil + ".png").c_str());
        }

        if (!cadtest::EzdxfAvailable()) continue;
        std::string out;
        ASSERT_EQ(cadtest::RunPython(cadtest::AuditScript, dir_ / "Drawing1.dxf", out), 0) << out;
        EXPECT_NE(out.find("audit errors=0"), std::string::npos) << out;
        // Both footings drawn, joint 1's row marked (and only it), the note under the table.
        EXPECT_EQ(Count(out, "text FoundationP Fixed Foundation at Joint No. 1|"), 1u);
        EXPECT_EQ(Count(out, "text FoundationP Hinged Foundation at Joint No. 4|"), 1u);
        EXPECT_EQ(Count(out, "text FoundationT *|-7.250000|-4.800000|"), 1u) << out;
        EXPECT_EQ(Count(out, "text FoundationT *|"), 1u);
        EXPECT_EQ(Count(out, "text FoundationT * The column overhangs its RC footing: this isolated footing cannot "
                             "carry it.|"),
                  1u);
    }
}

}  // namespace
