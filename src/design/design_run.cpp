/*
 * Turns the station forces of load case 1 into member sections, steel, stirrups and bars, and
 * writes both reports. DesignFrame checks its input first and returns before changing anything
 * when a check fails. It then lets one MemberDesigner work through the members; a pass takes the
 * stations in order, and a station whose section must change sends the member back to its first
 * station. The steel of the critical stations is read after that, and the bars are chosen last,
 * since each stage uses arrays the previous one filled. The model's MemberB and MemberT carry the
 * section between stations, passes and stages.
 */
#include "design/design_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/rounding.h"

#include "design/bars.h"
#include "design/design_report.h"
#include "design/section.h"

namespace design {

namespace {

// The end stations 1 and 21 are not designed, so SectionAsPos and SectionAsNeg are filled for 2 to
// 20 alone; DesignedStation moves critical stations into that range.
constexpr int FirstStation = 2, LastStation = 20;
constexpr int LC = 1;

// A text that is no number becomes NaN instead of keeping the old value, so that the comparisons
// in CheckDesignInput refuse the run.
double NumberOr(const std::string& text) {
    const auto v = core::ToNumber(text);
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

bool Finite(double v) { return std::isfinite(v); }

struct MemberEnd {
    bool Designed = true;
    NotDesignedCase Failure;  // when not designed
};

// Designs one member per call of Design. Model, results and writers are held by reference and must
// outlive the object, while the material values are copied once in the constructor: a later change
// of CoverBot would reach the spacing limit through p_ but not DesignStation through mat_.
class MemberDesigner {
public:
    MemberDesigner(model::FrameModel& m, const analysis::AnalysisResults& r, const DesignParameters& p,
                   DesignResults& d, core::TextWriter& sec, core::TextWriter& mem)
        : m_(m), r_(r), p_(p), d_(d), sec_(sec), mem_(mem) {
        mat_.Fc = p.Fc;
        mat_.Fy = p.Fy;
        mat_.CoverBot = p.CoverBot;
        mat_.CoverTop = p.CoverTop;
        mat_.MinSteelRatio = m.MinSteelRatio;
        mat_.MaxSteelRatio = m.MaxSteelRatio;
        mat_.MaxStirrupSpacing = p.MaxStirrupSpacing;
    }

    // Designs member `i` and writes its block of the section report and its summary of the
    // member report.
    MemberEnd Design(int i) {
        WriteSectionMemberHead(sec_);
        const double startB = std::max(m_.MemberB[i], m_.BMin);
        const double startT = std::max(m_.MemberT[i], m_.TMin);
        // A member that starts deeper than LargestDepth keeps its own depth as the upper limit
        // handed to DesignStation.
        const double largestT = std::max(LargestDepth, startT);
        d_.NotDesigned[i] = 0;
        NotDesignedCase tried;
        tried.Member = i;
        tried.FirstB = tried.WidestB = startB;
        tried.FirstT = tried.DeepestT = startT;
        // A pass ends in one of three ways: a failure returns, a restart leaves the station loop
        // and comes round again, and a pass with every station designed writes the summaries and
        // returns. LargestRestartCount keeps the loop finite.
        for (;;) {  // one pass of the member
            int n = 0;
            int tension = 0;  // stations of this pass in axial tension
            double sMin = p_.MaxStirrupSpacing;
            double lastVc = 0;
            // Cleared on each pass, because an abandoned pass may have stored stirrups for a
            // section that no longer applies.
            d_.StirDia[i] = 0;
            d_.StirSpacing[i] = 0;
            bool restarted = false;
            for (int k = FirstStation; k <= LastStation; ++k) {
                const double M = r_.SecMoment(i, k, LC), Q = r_.SecShear(i, k, LC), N = r_.SecNormal(i, k, LC);
                tried.Station = k;
                if (!Finite(M) || !Finite(Q) || !Finite(N)) return Fail(tried, NotDesignedReason::NotFinite);
                const double Mr = core::RoundDecimals(M, 4), Qr = core::RoundDecimals(Q, 4);
                const double Nr = core::RoundDecimals(N, 4);
                if (m_.MemberT[i] < m_.TMin) m_.MemberT[i] = m_.TMin;
                if (m_.MemberB[i] < m_.BMin) m_.MemberB[i] = m_.BMin;
                // M and Q go in unrounded but the normal force rounded to four decimals; Mr and Qr
                // serve the report row only.
                const StationInput in{M, Nr, Q, m_.MemberB[i], m_.MemberT[i], largestT};
                const StationDesign s = DesignStation(in, mat_);
                tried.WidestB = std::max(tried.WidestB, in.b);
                tried.DeepestT = std::max({tried.DeepestT, s.SearchDepth, s.t});
                // A station that returns no positive limit leaves the earlier VMax standing.
                if (s.VMax > 0) d_.VMax = s.VMax;
                switch (s.Outcome) {
                    case StationOutcome::Designed:
                        break;
                    case StationOutcome::DepthExceeded:
                        return Fail(tried, NotDesignedReason::NoSection);
                    case StationOutcome::ShapeRestart:
                        WriteShapeRestart(sec_);
                        break;
                    case StationOutcome::WidthRestart:
                        WriteWidthRestart(sec_);
                        break;
                    case StationOutcome::SteelRestart:
                        WriteSteelRestart(sec_, s.r, s.Wider);
                        break;
                    case StationOutcome::ShearRestart:
                        WriteShearRestart(sec_, s.v, s.Wider);
                        break;
                    case StationOutcome::NormalRestart:
                        WriteNormalRestart(sec_, Nr, s.Pn, s.Wider);
                        break;
                }
                restarted = s.Outcome != StationOutcome::Designed;
                if (restarted) {
                    // The next pass picks the new section up from the model, beginning again at
                    // station 2. Rows already written for the abandoned pass stay in the report,
                    // while its steel values are overwritten by the next pass or zeroed by Fail.
                    m_.MemberT[i] = s.NewT;
                    m_.MemberB[i] = s.NewB;
                    // The count is raised before the test, so LargestRestartCount restarts are
                    // allowed and the one after them fails the member.
                    if (++tried.Restarts > LargestRestartCount)
                        return Fail(tried, NotDesignedReason::TooManyRestarts);
                    break;
                }
                // Tested before anything of the station is stored, so that a NaN or infinite steel
                // area or depth reaches neither the arrays nor the station row.
                if (!Finite(s.AsPos) || !Finite(s.AsNeg) || !Finite(s.t) || !Finite(s.Vc))
                    return Fail(tried, NotDesignedReason::NotFinite);
                if (s.TieSteel > 0) ++tension;
                if (s.NeedsStirrups) {
                    ++n;
                    // The member gets one stirrup for all its stations: the largest diameter and
                    // the smallest spacing that any of them asked for, even if these come from
                    // different stations.
                    d_.StirDia[i] = std::max(d_.StirDia[i], s.StirrupDia);
                    sMin = std::min(sMin, s.StirrupSpacing);
                    // Whole centimetres with a bias downwards: 12.7 becomes 12.45 and gives 12,
                    // while 12.8 becomes 12.55 and gives 13.
                    d_.StirSpacing[i] = core::RoundHalfEven(sMin - 0.25);
                }
                lastVc = s.Vc;
                d_.SectionAsPos(i, k) = s.AsPos;
                d_.SectionAsNeg(i, k) = s.AsNeg;
                m_.MemberB[i] = in.b;
                // The depth this station returns is the input depth of the next one.
                m_.MemberT[i] = s.t;
                WriteStationRow(sec_, i, k, Mr, Nr, Qr, in.b, s.t, s.AsPos, s.AsNeg);
            }
            if (restarted) continue;
            if (tension > 0) WriteTensionMember(sec_, i, tension);

            double s = p_.MaxStirrupSpacing;
            // Minimum stirrups stand no further apart than half the depth less the bottom cover.
            // With a cover of 4 and a limit of 20, a depth of 50 allows 23 and keeps 20, while a
            // depth of 30 gives 13.
            if (s > (m_.MemberT[i] - p_.CoverBot) / 2) s = (m_.MemberT[i] - p_.CoverBot) / 2;
            WriteShearSummary(sec_, n, s, lastVc, d_.StirDia[i], d_.StirSpacing[i]);
            WriteSectionMemberEnd(sec_);
            WriteMemberSummaryHead(mem_, i);
            WriteShearSummary(mem_, n, s, lastVc, d_.StirDia[i], d_.StirSpacing[i]);
            WriteBlankLine(mem_);
            return {};
        }
    }

private:
    // Puts back the starting section, already raised to the minimums, and clears steel and
    // stirrups, so no half-finished pass is left in the results. `tried` is a copy that goes back
    // to the caller with its reason. Both reports still get a closed block for the member. The bar
    // groups are cleared later, in DesignFrame.
    MemberEnd Fail(NotDesignedCase tried, NotDesignedReason reason) {
        tried.Reason = reason;
        const int i = tried.Member;
        m_.MemberB[i] = tried.FirstB;
        m_.MemberT[i] = tried.FirstT;
        for (int k = FirstStation; k <= LastStation; ++k) {
            d_.SectionAsPos(i, k) = 0;
            d_.SectionAsNeg(i, k) = 0;
        }
        d_.StirDia[i] = 0;
        d_.StirSpacing[i] = 0;
        d_.NotDesigned[i] = 1;
        const std::string text = NotDesignedText(tried);
        sec_.Line(text);
        WriteSectionMemberEnd(sec_);
        WriteMemberSummaryHead(mem_, i);
        mem_.Line(text);
        WriteBlankLine(mem_);
        return {false, tried};
    }

    model::FrameModel& m_;
    const analysis::AnalysisResults& r_;
    const DesignParameters& p_;
    DesignResults& d_;
    core::TextWriter& sec_;
    core::TextWriter& mem_;
    StationMaterials mat_;
};

// Station number of a critical section as the design uses it: 1 becomes 2, 21 becomes 20.
double DesignedStation(double k) {
    if (k == 1) return 2;
    if (k == 21) return 20;
    return k;
}

// Guards the cast to an array index: NaN, fractions and numbers outside 1 to 21 are rejected, and
// the caller then uses a steel area of 0.
bool IsStation(double k) { return k >= 1 && k <= 21 && k == std::floor(k); }

}  // namespace

void TakeRunParameters(const DesignBoxTexts& texts, DesignParameters& p) {
    p.Fc = NumberOr(texts.Text9);
    p.CoverBot = NumberOr(texts.Text2);
    p.CoverTop = NumberOr(texts.Text3);
    p.CoverSide = NumberOr(texts.Text4);
    p.MaxStirrupSpacing = NumberOr(texts.Text12);
}

bool CheckDesignInput(const model::FrameModel& m, const DesignParameters& p, std::string& message) {
    // Fills `message` and returns false, so each check can refuse in a single statement.
    const auto refuse = [&](const std::string& text) {
        message = text + " No design is made.";
        return false;
    };
    // Comes first because the member loop below indexes the tables with this count.
    if (m.NMembers < 0 || m.NMembers > core::MaxMembers)
        return refuse("The number of members must lie between 0 and " + std::to_string(core::MaxMembers) + ".");
    // Written as a negated condition on purpose: comparisons with NaN are false, so `!(x > 0)`
    // refuses NaN where `x <= 0` would let it pass. The checks below use the same form.
    if (!(m.MinSteelRatio > 0 && m.MinSteelRatio < m.MaxSteelRatio && Finite(m.MaxSteelRatio)))
        return refuse("The minimum steel ratio must be above 0 and below the maximum steel ratio.");
    if (!(p.Fc > 0 && Finite(p.Fc))) return refuse("The concrete strength fc' must be a number above 0.");
    if (!(p.Fy > 0 && Finite(p.Fy))) return refuse("The yield stress of steel fy must be a number above 0.");
    if (!(p.CoverBot >= 0 && p.CoverTop >= 0 && p.CoverSide >= 0 && Finite(p.CoverBot) && Finite(p.CoverTop) &&
          Finite(p.CoverSide)))
        return refuse("The concrete covers must be numbers of 0 cm or more.");
    if (!(p.MaxStirrupSpacing >= 1 && Finite(p.MaxStirrupSpacing)))
        return refuse("The maximum stirrup spacing must be a number of 1 cm or more.");
    if (!Finite(m.BMin) || !Finite(m.TMin)) return refuse("The minimum width and depth must be numbers.");
    for (int i = 1; i <= m.NMembers; ++i) {
        // The stored value is the first argument of std::max, which returns it when it is NaN, so
        // the Finite tests still see it. The larger cover decides: a depth of 4 with covers of 3
        // and 4 leaves 0 and is refused.
        const double b = std::max(m.MemberB[i], m.BMin), t = std::max(m.MemberT[i], m.TMin);
        const std::string name = "Member " + std::to_string(i);
        if (!(b > 0 && Finite(b))) return refuse(name + " needs a width above 0.");
        if (!(t - std::max(p.CoverBot, p.CoverTop) > 0 && Finite(t)))
            return refuse(name + " needs a depth larger than its concrete covers.");
    }
    return true;
}

DesignRunResult DesignFrame(model::FrameModel& m, analysis::AnalysisResults& r, const DesignParameters& p,
                            DesignResults& d, const core::Date& date, const std::string& directory,
                            core::MessageSink& sink) {
    DesignRunResult result;
    std::string refusal;
    if (!CheckDesignInput(m, p, refusal)) {
        sink.Message(refusal);
        return result;
    }
    result.Ran = true;
    const std::string dateText = core::FormatDate(date, true);
    // Keeps the model's load case in step with LC, the case the designer reads.
    m.LoadCase = 1;
    m.DesignDone = 1;

    core::TextWriter mem, sec;
    WriteReportHeader(mem, ReportKind::Member, dateText, p);
    WriteReportHeader(sec, ReportKind::Section, dateText, p);

    MemberDesigner designer(m, r, p, d, sec, mem);
    std::vector<NotDesignedCase> failures;
    for (int i = 1; i <= m.NMembers; ++i) {
        const MemberEnd end = designer.Design(i);
        if (!end.Designed) {
            result.NotDesigned.push_back(i);
            failures.push_back(end.Failure);
        }
    }

    // Steel of the critical stations.
    for (int i = 1; i <= m.NMembers; ++i) {
        // These are references into the results, so the moved station numbers are stored there and
        // not just used here.
        double& kMax = r.CritMaxMoment(i, analysis::CritRow::Station, LC);
        double& kMin = r.CritMinMoment(i, analysis::CritRow::Station, LC);
        kMax = DesignedStation(kMax);
        kMin = DesignedStation(kMin);
        const bool maxOk = IsStation(kMax), minOk = IsStation(kMin);
        // Tension lies at the bottom under the largest moment and at the top under the smallest,
        // so the T and C arrays swap their sources between the two stations. A failed member reads
        // zeros.
        d.AsMaxT[i] = maxOk ? d.SectionAsPos(i, static_cast<int>(kMax)) : 0;
        d.AsMaxC[i] = maxOk ? d.SectionAsNeg(i, static_cast<int>(kMax)) : 0;
        d.AsMinT[i] = minOk ? d.SectionAsNeg(i, static_cast<int>(kMin)) : 0;
        d.AsMinC[i] = minOk ? d.SectionAsPos(i, static_cast<int>(kMin)) : 0;
    }

    // Bars and the member table.
    WriteMemberTableHead(mem);
    for (int i = 1; i <= m.NMembers; ++i) {
        // Clears bar groups that an earlier run may have left for this member.
        if (d.NotDesigned[i] != 0) {
            d.NBarMaxT[i] = d.DiaMaxT[i] = d.NBarMaxC[i] = d.DiaMaxC[i] = 0;
            d.NBarMinT[i] = d.DiaMinT[i] = d.NBarMinC[i] = d.DiaMinC[i] = 0;
        } else {
            const BarGroup maxT = SelectTensionBars(d.AsMaxT[i], m.MemberB[i]);
            // Compression bars are chosen with the diameter of the tension bars at the same
            // station, so the tension group must be selected first.
            const BarGroup maxC = SelectCompressionBars(d.AsMaxC[i], maxT.Dia);
            const BarGroup minT = SelectTensionBars(d.AsMinT[i], m.MemberB[i]);
            const BarGroup minC = SelectCompressionBars(d.AsMinC[i], minT.Dia);
            d.NBarMaxT[i] = maxT.Count, d.DiaMaxT[i] = maxT.Dia;
            d.NBarMaxC[i] = maxC.Count, d.DiaMaxC[i] = maxC.Dia;
            d.NBarMinT[i] = minT.Count, d.DiaMinT[i] = minT.Dia;
            d.NBarMinC[i] = minC.Count, d.DiaMinC[i] = minC.Dia;
        }
        WriteMemberTableRow(mem, i, m.MemberB[i], m.MemberT[i], d.AsMaxT[i], d.AsMinT[i]);
    }
    WriteEndBanner(mem);
    WriteNotDesignedList(sec, failures);
    WriteEndBanner(sec);

    const auto path = [&](std::string_view name) { return (std::filesystem::path(directory) / name).string(); };
    const std::string memError = core::WriteTextFile(path(MemberReportFileName), mem.content());
    const std::string secError = core::WriteTextFile(path(SectionReportFileName), sec.content());
    result.MemberReportWritten = memError.empty();
    result.SectionReportWritten = secError.empty();
    // Sent after the files are written, because the text depends on whether the section report
    // exists to hold the full list.
    if (!failures.empty()) sink.Message(NotDesignedMessage(failures, result.SectionReportWritten));
    if (!memError.empty()) sink.Message(memError);
    if (!secError.empty()) sink.Message(secError);
    return result;
}

double SectionTickDistance(double stored, double length) {
    // Both tests look at the stored distance, not the moved one. With a length of 6, a stored 0
    // gives 0.3, 6 gives 5.7 and 3 stays 3.
    double x = stored;
    if (stored < 0.05) x = stored + length / 20;
    if (stored > length - 0.05) x = stored - length / 20;
    return x;
}

}  // namespace design
