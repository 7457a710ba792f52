// The design on the main window: the Design command, its sketch, the paged design table
// with its commands, the design parameter boxes and the report menu entries.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/form1.h"
#include "window_test.h"
#include "app/widgets.h"
#include "core/textfile.h"
#include "platform/fake_platform.h"

namespace fs = std::filesystem;
using platform::Primitive;

namespace {

bool Shown(QWidget* w) { return !w->isHidden(); }

class Form1DesignTest : public WindowTest {
protected:

    // Writes the frame that `build` makes into a project file, opens it through the editor,
    // presses OK and Run.
    void OpenAndRun(const std::function<void(model::FrameModel&)>& build) {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        build(*m);
        ASSERT_EQ(model::WriteProjectFile("frame.Vor", *m, {}, {}), "");
        OpenThroughEditor("frame.Vor");
        Click("Run");
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    }

    // A chain of `members` beams of 1 m along X under 1 t/m, fixed at the first joint and
    // hinged at the last, or hinged at every joint (a continuous beam of short spans whose
    // minimum section is enough everywhere).
    static void Chain(model::FrameModel& m, int members, bool everyJoint = false) {
        m.NJoints = members + 1;
        for (int j = 1; j <= m.NJoints; ++j) m.JointX[j] = j - 1, m.JointY[j] = 0;
        m.NMembers = members;
        for (int i = 1; i <= members; ++i) {
            m.MemberJ1[i] = i, m.MemberJ2[i] = i + 1, m.MemberEnds[i] = 11;
            m.MemberB[i] = 25, m.MemberT[i] = 40;
            m.Wy[i][1] = -1;
        }
        m.NSupports = 2;
        m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
        m.SupportJoint[2] = m.NJoints, m.SupportRestraint[2] = 110;
        if (everyJoint) {
            m.NSupports = m.NJoints;
            for (int j = 1; j <= m.NJoints; ++j) m.SupportJoint[j] = j, m.SupportRestraint[j] = j == 1 ? 111 : 110;
        }
    }

    // One beam of 6 m fixed at both ends under 3 t/m.
    static void FixedBeam(model::FrameModel& m) {
        m.NJoints = 2;
        m.JointX[1] = 0, m.JointX[2] = 6;
        m.NMembers = 1;
        m.MemberJ1[1] = 1, m.MemberJ2[1] = 2, m.MemberEnds[1] = 11;
        m.MemberB[1] = 25, m.MemberT[1] = 40;
        m.Wy[1][1] = -3;
        m.NSupports = 2;
        m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
        m.SupportJoint[2] = 2, m.SupportRestraint[2] = 111;
    }

    // "Design" as the user reaches it: an open design frame that covers it is slid aside first.
    void Design() {
        if (form_->Frame1->isVisible() && form_->Frame1->geometry().intersects(form_->Command9->geometry()))
            SlideDesignFrame();
        Click("Design");
    }

    // The rows of the design table that are shown.
    int ShownRows() const {
        int n = 0;
        for (int k = 1; k <= 20; ++k) n += Shown(form_->Text28[k]) ? 1 : 0;
        return n;
    }

};

// 25 members: page 1 shows 1..20 with Next; an edit survives Next and Back and is stored;
// the second page shows 21..25 alone.
TEST_F(Form1DesignTest, TwentyFiveMembersPagedTwentyPerPage) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 25); });
    Form1& f = *form_;
    Design();
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(Shown(f.Frame1));
    EXPECT_EQ(f.Frame1->geometry(), QRect(app::Twips(&f, 6300), app::Twips(&f, 50), app::Twips(&f, 5370),
                                          app::Twips(&f, 7680)));
    EXPECT_EQ(f.Frame1->title(), " Design Results");
    EXPECT_EQ(ShownRows(), 20);
    EXPECT_EQ(f.Text40[1]->Text(), "1");
    EXPECT_EQ(f.Text40[20]->Text(), "20");
    EXPECT_FALSE(f.Text40[1]->isEnabled());
    EXPECT_TRUE(Shown(f.Command29));
    EXPECT_FALSE(Shown(f.Command30));
    EXPECT_TRUE(Shown(f.Command23));
    // Every cell shows its array's value as plain decimal text; the design deepens in 5 cm
    // steps from the 40 cm start.
    const auto& d = f.DesignArrays();
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(f.Text28[k]->Text(), core::GeneralForm(f.Model().MemberB[k]));
        EXPECT_EQ(f.Text29[k]->Text(), core::GeneralForm(f.Model().MemberT[k]));
        EXPECT_EQ(f.Text30[k]->Text(), core::GeneralForm(d.NBarMaxT[k]));
        EXPECT_EQ(f.Text37[k]->Text(), core::GeneralForm(d.DiaMinC[k]));
        EXPECT_EQ(std::fmod(f.Model().MemberT[k], 5), 0) << k;
        EXPECT_GE(f.Model().MemberT[k], 40) << k;
        EXPECT_GE(d.NBarMaxT[k], 2) << k;
    }

    f.Text28[3]->setText("33");
    f.Text31[3]->setText("18");
    Click("Next");
    EXPECT_EQ(f.Model().MemberB[3], 33);
    EXPECT_EQ(d.DiaMaxT[3], 18);
    EXPECT_EQ(ShownRows(), 5);
    EXPECT_EQ(f.Text40[1]->Text(), "21");
    EXPECT_EQ(f.Text40[5]->Text(), "25");
    EXPECT_FALSE(Shown(f.Text40[6]));
    EXPECT_FALSE(Shown(f.Command29));
    EXPECT_TRUE(Shown(f.Command30));
    EXPECT_EQ(f.DesignTable().DesignPageFirst, 21);
    EXPECT_EQ(f.DesignTable().DesignPageLast, 40);

    f.Text29[5]->setText("75");  // member 25
    Click("Back");
    EXPECT_EQ(f.Model().MemberT[25], 75);
    EXPECT_EQ(ShownRows(), 20);
    EXPECT_EQ(f.Text28[3]->Text(), "33");
    EXPECT_EQ(f.Text31[3]->Text(), "18");
    EXPECT_TRUE(Shown(f.Command29));
    EXPECT_FALSE(Shown(f.Command30));

    // A cell that holds no number leaves its array as it was; OK on page 2 stores that page
    // and hides the table; the next Design shows page 1 again.
    f.Text28[4]->setText("x");
    const double b4 = f.Model().MemberB[4];
    Click("Next");
    EXPECT_EQ(f.Model().MemberB[4], b4);
    f.Text28[2]->setText("44");  // member 22
    Click(f.Frame1, "OK");
    EXPECT_EQ(f.Model().MemberB[22], 44);
    EXPECT_FALSE(Shown(f.Frame1));
    Design();
    EXPECT_TRUE(Shown(f.Frame1));
    EXPECT_EQ(f.Text40[1]->Text(), "1");
    EXPECT_EQ(ShownRows(), 20);
    EXPECT_TRUE(Shown(f.Command29));
    EXPECT_FALSE(Shown(f.Command30));
}

// A member that no section within the bounds carries is named in a message and in the
// section report; the run goes on with the next member and ends with the table. A span of
// 1 m under 3e4 t/m has a shear of 15000 t, above the 7300 t (29.44 kg/cm2 on 500 x 496
// cm) that even the largest section carries; its neighbours carry far less.
TEST_F(Form1DesignTest, MemberThatCannotBeDesignedIsNamedAndRunGoesOn) {
    OpenAndRun([](model::FrameModel& m) {
        Chain(m, 3, true);
        m.Wy[2][1] = -3e4;
    });
    Form1& f = *form_;
    Design();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text.rfind("Member 2 is not designed", 0), 0u) << platform_.messages[0].text;
    std::string report, error;
    ASSERT_TRUE(core::ReadTextFile((dir_ / "VorSDesign.txt").string(), report, error)) << error;
    EXPECT_NE(report.find("Member 2 is not designed"), std::string::npos);
    EXPECT_EQ(f.DesignArrays().NotDesigned[2], 1);
    EXPECT_EQ(f.DesignArrays().NotDesigned[3], 0);
    EXPECT_GT(f.DesignArrays().NBarMaxT[3], 0);
    EXPECT_TRUE(Shown(f.Frame1));
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_TRUE(f.VorelDesign->isEnabled());
}

// Restore puts every member and the shown b, t cells to the minimum section and keeps the
// bar cells; Redesign from page 2 stores that page, designs from the minimum sections and
// comes back on page 1.
TEST_F(Form1DesignTest, RestoreThenRedesignFromSecondPage) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 25, true); });
    Form1& f = *form_;
    for (int i = 1; i <= 25; ++i) f.Model().MemberB[i] = 35, f.Model().MemberT[i] = 70;
    Design();
    ASSERT_EQ(f.Model().MemberT[1], 70);  // a deeper start stays
    Click("Next");
    const std::string bars = f.Text30[2]->Text();
    f.Text30[2]->setText("9");  // member 22, typed but not stored
    Click("Restore Min. b, t");
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(f.Model().MemberB[i], 25) << i;
        EXPECT_EQ(f.Model().MemberT[i], 40) << i;
    }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(f.Text28[k]->Text(), "25");
        EXPECT_EQ(f.Text29[k]->Text(), "40");
    }
    EXPECT_EQ(f.Text30[2]->Text(), "9");
    EXPECT_NE(bars, "9");

    // The edit of member 21's depth on page 2 is the start of the redesign.
    f.Text29[1]->setText("90");
    f.Text5->setText("0.2");
    f.Text8->setText("2.5");
    Click("Redesign");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_DOUBLE_EQ(f.Model().MinSteelRatio, 0.002);
    EXPECT_DOUBLE_EQ(f.Model().MaxSteelRatio, 0.025);
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(f.Model().MemberB[i], 25) << i;
        EXPECT_EQ(f.Model().MemberT[i], i == 21 ? 90 : 40) << i;
    }
    EXPECT_TRUE(Shown(f.Frame1));
    EXPECT_EQ(f.DesignTable().DesignPageFirst, 1);
    EXPECT_EQ(f.Text40[1]->Text(), "1");
    EXPECT_EQ(f.Text29[1]->Text(), "40");
    EXPECT_TRUE(Shown(f.Command29));
    EXPECT_FALSE(Shown(f.Command30));
}

// Design alone stores nothing: the unstored edit of the shown page is replaced.
TEST_F(Form1DesignTest, DesignReplacesUnstoredEdits) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 3); });
    Form1& f = *form_;
    Design();
    f.Text28[2]->setText("55");
    Design();
    EXPECT_EQ(f.Model().MemberB[2], 25);
    EXPECT_EQ(f.Text28[2]->Text(), "25");
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_FALSE(Shown(f.Command29));
}

// The double-click slide: 6300 -> 0 -> 6300, and 3000 -> 6300; the top stays.
TEST_F(Form1DesignTest, DoubleClickSlidesTheFrame) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 2); });
    Form1& f = *form_;
    Design();
    const struct {
        int from, to;
    } cases[] = {{6300, 0}, {0, 6300}, {3000, 6300}};
    for (const auto& c : cases) {
        f.DesignTable().FrameLeft = c.from;
        UserDoubleClick(f.Frame1, QPoint(5, 5));
        EXPECT_EQ(f.DesignTable().FrameLeft, c.to) << c.from;
        EXPECT_EQ(f.Frame1->x(), app::Twips(&f, c.to)) << c.from;
        EXPECT_EQ(f.Frame1->y(), app::Twips(&f, 50));
    }
}

// "Modify Input Data" on the second page of a design stores that page: member 21 onwards.
TEST_F(Form1DesignTest, ModifyInputDataAfterDesignStoresShownPage) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 25); });
    Form1& f = *form_;
    Design();
    Click("Next");
    f.Text28[1]->setText("31");  // member 21
    f.Text29[5]->setText("85");  // member 25
    f.Text36[5]->setText("4");
    SlideDesignFrame();
    Click("Modify Input Data");
    EXPECT_EQ(f.Model().MemberB[21], 31);
    EXPECT_EQ(f.Model().MemberT[25], 85);
    EXPECT_EQ(f.DesignArrays().NBarMinC[25], 4);
    EXPECT_EQ(f.Model().DesignDone, 0);
    EXPECT_FALSE(Shown(f.Command9));
    EXPECT_TRUE(Shown(f.Frame2));
}

// The sketch of a fixed beam of 6 m under 3 t/m: the largest moment lies at midspan
// (station 11, 3 m), the smallest at an end, whose tick moves L/20 into the member.
TEST_F(Form1DesignTest, SketchOfFixedBeam) {
    OpenAndRun(FixedBeam);
    Form1& f = *form_;
    Design();
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    const auto& r = f.Results();
    EXPECT_EQ(r.CritMaxMoment(1, analysis::CritRow::Station, 1), 11);
    const double kMin = r.CritMinMoment(1, analysis::CritRow::Station, 1);
    EXPECT_TRUE(kMin == 2 || kMin == 20) << kMin;
    EXPECT_NEAR(r.CritMaxMoment(1, analysis::CritRow::Moment, 1), 3.0 * 36 / 24, 1e-6);

    const auto& v = f.View();
    const double s = v.ViewScale, t = f.Model().MemberT[1];
    const double x1 = v.ViewOriginX, y = v.ViewOriginY, x2 = v.ViewOriginX + 6 / s;
    const std::vector<Primitive>& drawn = f.Surface->Drawn();
    auto line = [&](double ax, double ay, double bx, double by, int colour, int width) {
        for (const Primitive& p : drawn)
            if (p.kind == Primitive::Kind::Line && p.color == platform::QBColor(colour) && p.drawWidth == width &&
                std::abs(p.x1 - ax) < 1e-6 && std::abs(p.y1 - ay) < 1e-6 && std::abs(p.x2 - bx) < 1e-6 &&
                std::abs(p.y2 - by) < 1e-6)
                return true;
        return false;
    };
    auto text = [&](double x, double ty, const std::string& what) {
        for (const Primitive& p : drawn)
            if (p.kind == Primitive::Kind::Text && p.text == what && std::abs(p.x1 - x) < 1e-6 &&
                std::abs(p.y1 - ty) < 1e-6)
                return true;
        return false;
    };
    // The rectangle and the head of the table, box factor 1.
    EXPECT_TRUE(line(100, 100, 100, 5000, 0, 3));
    EXPECT_TRUE(line(100, 5000, 6000, 5000, 0, 3));
    EXPECT_TRUE(line(6000, 5000, 6000, 100, 0, 3));
    EXPECT_TRUE(line(6000, 100, 100, 100, 0, 3));
    // The head of the table starts at 3900 unless it would then cross the box's right edge.
    for (auto [ty, what] : {std::pair{150.0, "Mem.  t   Max +ve & -ve Steel"}, {300.0, "         (cm)    (cm2)       (cm2) "}}) {
        const double width = f.Surface->Draw()->TextWidth(what);
        EXPECT_TRUE(text(std::min(3900.0, 6000 - 60 - width), ty, what)) << what;
    }
    // The member in light red, then as deep as the section to the view's scale.
    EXPECT_TRUE(line(x1, y, x2, y, 12, 3));
    EXPECT_TRUE(line(x1, y, x2, y, 6, static_cast<int>(std::max(1.0, std::nearbyint(0.0007 * t / s)))));
    EXPECT_TRUE(text(x1 - 100, y - 100, " 1 "));
    EXPECT_TRUE(text(x2 - 100, y - 100, " 2 "));
    EXPECT_TRUE(text((x1 + x2) / 2 - 100, y - 100, " 1 "));
    // The ticks: half the depth to scale above and below the member.
    const double h = 0.005 * t / s;
    EXPECT_TRUE(line(x1 + 3 / s, y - h, x1 + 3 / s, y + h, 12, 2));
    const double xMin = kMin == 2 ? 0.3 : 5.7;
    EXPECT_TRUE(line(x1 + xMin / s, y - h, x1 + xMin / s, y + h, 1, 2));
    // The table row of member 1; the member column at 4050, or left of it as far as numbers up
    // to 501 need to stay clear of the next column.
    const double numberWidth = f.Surface->Draw()->TextWidth(" 501 ");
    const double numberX = std::min(4050.0, 4350 - 80 - numberWidth);
    EXPECT_TRUE(text(numberX, 500, " 1 "));
    EXPECT_TRUE(text(4350, 500, core::FormatNumber(t, "##.##")));
    EXPECT_TRUE(text(4850, 500, core::FormatNumber(f.DesignArrays().AsMaxT[1], "##.##")));
    EXPECT_TRUE(text(5550, 500, core::FormatNumber(f.DesignArrays().AsMinT[1], "##.##")));
    EXPECT_GT(f.DesignArrays().AsMaxT[1], 0);
    EXPECT_GT(f.DesignArrays().AsMinT[1], f.DesignArrays().AsMaxT[1]);  // 9 m.t at the end, 4.5 at midspan
}

// The design boxes as a table of keystrokes (or one change) -> text, messages, stored value.
TEST_F(Form1DesignTest, ParameterBoxesTypedTextToValueAndMessage) {
    Form1& f = *form_;
    auto& p = f.Design();
    const std::string tension = "Input positive number for the concrete cover of tension steel";
    const std::string compression = "Input positive number for the concrete cover of Compression steel";
    const std::string spacing = "Input positive number for max. space of stirrup";
    const std::string soil = "Input positive number for net soil pressure";
    const struct Case {
        app::TextBox* box;
        const char* text;
        bool keystrokes;  // typed key by key, else put in by one change
        const char* after;
        std::vector<std::string> messages;
        double design::DesignParameters::*stored;
        double value;  // of `stored` afterwards
    } cases[] = {
        {f.Text2, "12", false, "10", {"Input positive number <= 10 cm"}, &design::DesignParameters::CoverBot, 10},
        {f.Text2, "10", false, "10", {}, &design::DesignParameters::CoverBot, 10},
        {f.Text2, "1.5", false, "1.5", {}, &design::DesignParameters::CoverBot, 1.5},
        {f.Text2, "1", true, "1.5", {}, &design::DesignParameters::CoverBot, 1.5},
        {f.Text2, "6", true, "6", {}, &design::DesignParameters::CoverBot, 6},
        {f.Text2, "-", false, "-", {tension}, &design::DesignParameters::CoverBot, 6},
        {f.Text2, "", false, "", {}, &design::DesignParameters::CoverBot, 6},
        {f.Text3, "-2", true, "1.5", {compression, compression}, &design::DesignParameters::CoverTop, 1.5},
        {f.Text4, "3.5", true, "3.5", {}, &design::DesignParameters::CoverSide, 3.5},
        {f.Text12, "75", true, "60", {"Input positive number <= 60 cm"}, &design::DesignParameters::CoverSide, 3.5},
        {f.Text12, "0", true, "1", {}, &design::DesignParameters::CoverSide, 3.5},
        {f.Text12, "-3", false, "1", {spacing}, &design::DesignParameters::CoverSide, 3.5},
        {f.Text12, "25", false, "25", {}, &design::DesignParameters::CoverSide, 3.5},
        {f.Text27, "0.05", false, "0.1", {}, &design::DesignParameters::SoilPressure, 0.1},
        {f.Text27, "25", false, "25", {}, &design::DesignParameters::SoilPressure, 25},
        {f.Text27, "-", false, "-", {soil}, &design::DesignParameters::SoilPressure, 25},
        {f.Text9, "", false, "2", {}, &design::DesignParameters::Fc, 2},
        {f.Text9, "-", false, "-", {"Input positive number."}, &design::DesignParameters::Fc, 2},
        {f.Text9, "-300", true, "-300", {"Input positive number."}, &design::DesignParameters::Fc, -300},
        {f.Text9, "250", false, "250", {}, &design::DesignParameters::Fc, 250},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        if (c.keystrokes) {
            c.box->setText("");
            QTest::keyClicks(c.box, c.text);
        } else {
            c.box->SetText(c.text);
        }
        const std::string where = c.box->objectName().toStdString() + " <- \"" + c.text + "\"";
        EXPECT_EQ(c.box->Text(), c.after) << where;
        std::vector<std::string> shown;
        for (const auto& m : platform_.messages) shown.push_back(m.text);
        EXPECT_EQ(shown, c.messages) << where;
        EXPECT_EQ(p.*c.stored, c.value) << where;
    }

    // The steel ratio boxes are corrected on leaving them, silently, storing nothing.
    const double minRatio = f.Model().MinSteelRatio;
    const struct {
        app::TextBox* box;
        const char* text;
        const char* after;
    } ratios[] = {{f.Text5, "0.05", "0.1"}, {f.Text5, "1.5", "1"}, {f.Text5, "", ""},     {f.Text5, "0.5", "0.5"},
                  {f.Text8, "1", "1.25"},   {f.Text8, "7", "6"},   {f.Text8, "3", "3"}, {f.Text8, "x", "x"}};
    platform_.messages.clear();
    for (const auto& c : ratios) {
        c.box->SetText(c.text);
        EXPECT_EQ(c.box->Text(), c.text) << "no change check";
        c.box->OnLostFocus();
        EXPECT_EQ(c.box->Text(), c.after) << c.text;
    }
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(f.Model().MinSteelRatio, minRatio);

    // The grade list.
    const struct {
        int index;
        double fy;
    } grades[] = {{0, 2400}, {1, 2800}, {3, 4000}, {2, 3600}};
    for (const auto& g : grades) {
        f.List9->SetIndex(g.index);
        EXPECT_EQ(p.Fy, g.fy) << g.index;
    }
}

// A design that cannot run says why and changes nothing: no table, no reports, no entries.
TEST_F(Form1DesignTest, RefusedDesignGivesMessageAndNoTable) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 3); });
    Form1& f = *form_;
    const struct {
        std::function<void()> setUp;
        const char* fragment;
    } cases[] = {
        {[&] { f.Text9->SetText("0"); }, "fc'"},
        {[&] { f.Text9->SetText("-300"); }, "fc'"},
        {[&] { f.Text2->SetText(""); }, "covers"},
        {[&] { f.Text12->SetText(""); }, "stirrup spacing"},
        {[&] {
             f.Model().MinSteelRatio = 0.03;
             f.Model().MaxSteelRatio = 0.02;
         },
         "minimum steel ratio"},
    };
    for (const auto& c : cases) {
        form_->Text9->SetText("300");
        form_->Text2->SetText("4");
        form_->Text12->SetText("20");
        f.Model().MinSteelRatio = 0.0015, f.Model().MaxSteelRatio = 0.02;
        c.setUp();
        platform_.messages.clear();
        Design();
        ASSERT_EQ(platform_.messages.size(), 1u) << c.fragment;
        EXPECT_NE(platform_.messages[0].text.find(c.fragment), std::string::npos) << platform_.messages[0].text;
        EXPECT_FALSE(Shown(f.Frame1));
        EXPECT_FALSE(f.VorelDesign->isEnabled());
        EXPECT_FALSE(f.VorelDesin2->isEnabled());
        EXPECT_FALSE(fs::exists(dir_ / "VorMDesign.txt"));
        EXPECT_EQ(f.Model().DesignDone, 0);
        EXPECT_TRUE(std::isfinite(f.Design().Fc) && std::isfinite(f.Design().CoverBot));
    }
}

// A report that cannot be created gives a message and its menu entry is not enabled.
TEST_F(Form1DesignTest, ReportEntriesEnabledOnlyForWrittenReports) {
    OpenAndRun([](model::FrameModel& m) { Chain(m, 3); });
    Form1& f = *form_;
    const struct {
        const char* blocked;  // a directory of the report's name keeps it from being created
        bool member, section;
    } cases[] = {{"VorMDesign.txt", false, true}, {"VorSDesign.txt", true, false}, {"", true, true}};
    for (const auto& c : cases) {
        fs::remove_all(dir_ / "VorMDesign.txt");
        fs::remove_all(dir_ / "VorSDesign.txt");
        if (*c.blocked) fs::create_directory(dir_ / c.blocked);
        platform_.messages.clear();
        Design();
        EXPECT_EQ(platform_.messages.size(), *c.blocked ? 1u : 0u) << c.blocked;
        if (*c.blocked && !platform_.messages.empty()) {
            EXPECT_NE(platform_.messages[0].text.find(c.blocked), std::string::npos) << platform_.messages[0].text;
        }
        EXPECT_EQ(f.VorelDesign->isEnabled(), c.member) << c.blocked;
        EXPECT_EQ(f.VorelDesin2->isEnabled(), c.section) << c.blocked;
        EXPECT_TRUE(Shown(f.Frame1));
    }
    platform_.viewerFiles.clear();
    ChooseMenu("Open Output Files", "Mem. Design");
    ChooseMenu("Open Output Files", "Sec. Design");
    ASSERT_EQ(platform_.viewerFiles.size(), 2u);
    EXPECT_EQ(fs::path(platform_.viewerFiles[0]).filename(), "VorMDesign.txt");
    EXPECT_EQ(fs::path(platform_.viewerFiles[1]).filename(), "VorSDesign.txt");
}

// The window with the design sketch and table of a portal of two bays and two storeys. With
// OSTRAVELIN_SHOTS set to a directory, the picture and both reports are kept there.
TEST_F(Form1DesignTest, WindowPictureOfPortalDesign) {
    OpenAndRun([](model::FrameModel& m) {
        m.NJoints = 9;
        for (int j = 1; j <= 9; ++j) m.JointX[j] = 6 * ((j - 1) % 3), m.JointY[j] = 4 * ((j - 1) / 3);
        const int ends[][2] = {{1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
        m.NMembers = 10;
        for (int i = 1; i <= 10; ++i) {
            m.MemberJ1[i] = ends[i - 1][0], m.MemberJ2[i] = ends[i - 1][1], m.MemberEnds[i] = 11;
            m.MemberB[i] = 30, m.MemberT[i] = i > 6 ? 60 : 40;
            if (i > 6) m.Wy[i][1] = -3;
        }
        m.NSupports = 3;
        for (int k = 1; k <= 3; ++k) m.SupportJoint[k] = k, m.SupportRestraint[k] = 111;
        m.JointLoad[model::Dof(7, 1)][1] = 2;
    });
    Form1& f = *form_;
    f.show();
    Design();
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(Shown(f.Frame1));
    EXPECT_EQ(ShownRows(), 10);
    EXPECT_TRUE(f.VorelDesign->isEnabled());
    EXPECT_TRUE(f.VorelDesin2->isEnabled());
    QApplication::processEvents();
    const QPixmap picture = f.grab();
    EXPECT_FALSE(picture.isNull());
    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS")) {
        picture.save(QString::fromStdString((fs::path(shots) / "design.png").string()));
        for (const char* report : {"VorMDesign.txt", "VorSDesign.txt"})
            fs::copy_file(dir_ / report, fs::path(shots) / report, fs::copy_options::overwrite_existing);
    }
    // Slid to the left edge, the table uncovers the frame view.
    UserDoubleClick(f.Frame1, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(f.Frame1->x(), 0);
    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
        f.grab().save(QString::fromStdString((fs::path(shots) / "design-slid.png").string()));
}

}  // namespace
