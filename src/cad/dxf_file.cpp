/*
 * Reads DXF text into a CadDrawing together with a DxfSource, which records where the parts of the
 * text lie, and writes a drawing back by editing that same text. Reading runs from PairReader
 * through Scanner::Take to the handler of the current section; a failed scan leaves the caller's
 * drawing as it was. Writing collects Edit ranges against the unchanged source text and applies
 * them in one sorted pass, so bytes outside the edits come out as they were read. A drawing
 * without a source starts from NewDrawingText, scanned by the same Scanner. The writing routines
 * share one Style that hands out handles in turn, so a record has to be written before anything
 * that refers to its handle. Results are strings: empty for success, otherwise the reason.
 */
#include "cad/dxf_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <tuple>
#include <unordered_set>

#include "cad/dimension.h"
#include "core/textfile.h"

namespace cad {

namespace {

// The file holds angles in degrees and Entity holds them in radians, so reading divides by this
// and writing multiplies: group 50 with 90 becomes 1.5708 in memory and 90 again in the file.
constexpr double RadToDeg = 180.0 / M_PI;
// Stands for a place the text does not have. Finish also compares it with the result of a find, so
// it has to stay equal to std::string_view::npos.
constexpr std::size_t npos = DxfSource::npos;


// Changes the 26 ASCII letters and passes other bytes through, whatever the locale, so accented
// letters in a layer name have to match byte for byte.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names in a drawing (layers, blocks, entity types) are the same in any case of their letters.
bool SameName(std::string_view a, std::string_view b) {
    // Besides being quick, the length test is what makes b[i] a valid index in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

// Returns a view into the same text, so nothing is copied and the result lives as long as the text
// does. A carriage return is cut at the end but not at the front; a value of blanks becomes empty.
std::string_view Trim(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
    return v;
}

// Numbers of the usual form, "-12.345" with at most 15 digits, exactly: the digits as a whole
// number, which a double holds exactly, divided by an exact power of ten, which rounds once.
bool ShortDecimal(std::string_view v, double& out) {
    // The list ends at 1e22 because that is the largest power of ten a double holds exactly;
    // dividing by a larger one would round a second time.
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t i = 0;
    // Just the minus sign is handled here, since ParseReal has already taken off a plus sign.
    const bool negative = !v.empty() && v[0] == '-';
    if (negative) ++i;
    std::uint64_t digits = 0;
    int count = 0, fraction = 0;
    bool point = false, any = false;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            any = true;
            // Leading zeros do not use up the 15 digits, but those after the point still shift the
            // value. "0.0012" passes two zeros after the point, then takes 1 and 2: digits is 12,
            // fraction is 4, and the result is 12 / 10000.
            if (digits == 0 && c == '0') {
                if (point) ++fraction;
                continue;
            }
            // Fifteen digits stay below 2^53, the limit up to which a double holds every whole
            // number. With a sixteenth the shortcut gives up and ParseReal turns to from_chars.
            if (++count > 15) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++fraction;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // An exponent ends up here too. False from this function means "not of the short
            // form", not "not a number".
            return false;
        }
    }
    // Without a digit, as in "-" or ".", there is no number; more than 22 places would reach past
    // the end of Powers.
    if (!any || fraction > 22) return false;
    out = static_cast<double>(digits) / Powers[fraction];
    // The sign is applied after the division, so "-0.0" gives a negative zero, as from_chars
    // would.
    if (negative) out = -out;
    return true;
}

// Tries the exact shortcut first and leaves longer numbers and exponents to from_chars. The plus
// sign has to go because from_chars does not take one. The whole value must be used up, so "1.5x"
// is refused, and isfinite turns away "inf" and "nan", which from_chars would accept.
bool ParseReal(std::string_view v, double& out) {
    v = Trim(v);
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return false;
    if (ShortDecimal(v, out)) return true;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size() && std::isfinite(out);
}

// The same rules for whole numbers: blanks and a plus sign are dropped, the rest must be digits to
// the end, and a value too large for long long fails through r.ec. "1.0" is refused because the
// point is left over.
bool ParseInt(std::string_view v, long long& out) {
    v = Trim(v);
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return false;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// A group code: a whole number of at most four digits, blanks around it allowed.
bool ParseCode(std::string_view v, int& out) {
    // Walks over blanks, sign, digits and trailing blanks with one index and succeeds if that
    // index reaches the end: "  0" gives 0, " 10" gives 10, and "12a" stops at the letter and
    // fails.
    std::size_t i = 0;
    while (i < v.size() && v[i] == ' ') ++i;
    const bool negative = i < v.size() && v[i] == '-';
    if (negative) ++i;
    int n = 0, count = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        // The limit of four digits also keeps n far from overflowing, however long the line is.
        if (++count > 4) return false;
        n = n * 10 + (v[i] - '0');
    }
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t' || v[i] == '\r')) ++i;
    if (count == 0 || i != v.size()) return false;
    out = negative ? -n : n;
    return true;
}

// Handles are hexadecimal in either case of the letters. Sixteen digits fill 64 bits exactly, so a
// value that passes the length test fits. `out` is to be used only when the result is true.
bool ParseHandle(std::string_view v, std::uint64_t& out) {
    v = Trim(v);
    if (v.empty() || v.size() > 16) return false;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), out, 16);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// What the value of a group has to be. Real and Integer values are checked for every pair in
// Scanner::Take; Text values are passed on unchecked.
enum class ValueKind { Text, Real, Integer };

// Sorts a group code by the ranges DXF gives to numbers: 40 is Real, 62 is Integer, 5 is Text. A
// code outside the listed ranges counts as Text, so an unfamiliar group cannot make a file
// unreadable.
ValueKind KindOfCode(int c) {
    if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
        (c >= 1010 && c <= 1059))
        return ValueKind::Real;
    if ((c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389) ||
        (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071))
        return ValueKind::Integer;
    return ValueKind::Text;
}

// The coordinates of an entity: x 10..18, y 20..28, z 30..37.
bool IsCoordinateCode(int c) { return (c >= 10 && c <= 18) || (c >= 20 && c <= 28) || (c >= 30 && c <= 37); }

// The form in which handles are written to the file: capitals, no leading zeros, so 255 becomes
// "FF". The buffer has room for the 16 digits of the largest value.
std::string Hex(std::uint64_t h) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, h, 16);
    return NameInCapitals(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// --- Reading -------------------------------------------------------------------------------

struct Pair {
    int code = 0;
    // A view of the value line without its line end and not trimmed. Scanner::ValueRange turns it
    // back into an offset, so it has to keep pointing into the scanned text.
    std::string_view value;
    std::size_t begin = 0;  // offset of the code line
    std::size_t line = 0;   // line number of the code line, from 1
};

// The group-code pairs of a text, one at a time.
class PairReader {
public:
    explicit PairReader(std::string_view text) : t_(text) {}
    // The next pair; false at the end of the text or when the pair is damaged (`error` set).
    bool Next(Pair& p, std::string& error) {
        // At the end of the text `p` is left untouched, so the caller still holds the last whole
        // pair; Run uses that for its message. Since false also stands for damage, the caller has
        // to look at `error` after its loop.
        if (pos_ >= t_.size()) return false;
        p.begin = pos_;
        p.line = line_ + 1;
        std::string_view code, value;
        // The result needs no test: pos_ was just found to lie before the end, so there is a code
        // line. The value line may be missing, and that is tested next.
        Line(code);
        if (!Line(value)) {
            error = "it ends at line " + std::to_string(p.line) + " in the middle of a group";
            return false;
        }
        int c = 0;
        if (!ParseCode(code, c) || c < -5 || c > 1071) {
            error = "line " + std::to_string(p.line) + " holds no group code";
            return false;
        }
        p.code = c;
        p.value = value;
        return true;
    }

private:
    // Cuts the next line at the line feed, drops a carriage return before it, and accepts a last
    // line without any line end. In "0\r\nSECTION\r\n" the first call gives "0" and leaves pos_ at
    // 3, the second gives "SECTION" and leaves pos_ at 12.
    bool Line(std::string_view& out) {
        if (pos_ >= t_.size()) return false;
        const std::size_t nl = t_.find('\n', pos_);
        const std::size_t end = nl == std::string_view::npos ? t_.size() : nl;
        out = t_.substr(pos_, end - pos_);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        pos_ = nl == std::string_view::npos ? t_.size() : nl + 1;
        ++line_;
        return true;
    }

    std::string_view t_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
};

// The entity of the ENTITIES section being read, with its sub-entities.
struct EntityScan {
    // This and the other string views point into the scanned text. Strings are copied in
    // EndEntity, so an entity that is not shown costs little.
    std::string_view type;
    std::size_t begin = 0, line = 0;
    // "0" is the layer of an entity that names none. The handle serves the messages about damaged
    // entities.
    std::string_view layer = "0", handle;
    // 256 stands for the colour of the layer. It is the value of an entity without group 62, and
    // EntityHead leaves the group out for it again.
    int colour = 256;
    bool paperSpace = false;
    std::string_view text;
    std::string_view block;
    // Slot k holds groups 10+k, 20+k and 30+k. A missing z stays 0, so flat drawings need no
    // special case.
    double x[5] = {}, y[5] = {}, z[5] = {};
    // Tells a coordinate of 0 from one that is not there. Groups 11 and 21 set bits 1 and 9, and
    // HasPoint(1) asks for both; a point with an x but no y counts as missing.
    unsigned have = 0;  // bit c for group 10+c, 8+c for 20+c
    // Groups 40 (a text's height, a circle's radius), 50 (a text's rotation, an arc's start)
    // and 51 (an arc's end), in degrees where they are angles.
    double g40 = 0, g50 = 0, g51 = 0;
    // A radius or an angle of 0 is a value the file may hold, so the presence of these groups is
    // kept apart from their numbers.
    bool has40 = false, has50 = false, has51 = false;
    long long flags = 0;
    std::vector<CadPoint> vertices;
    // Extended data: the application of the last 1001 group, and what it said.
    std::string_view app;
    std::string_view mark;
    // The last 1070 number under the application ACAD. It says which dimension variable the next
    // 1040 number belongs to: 140 the text height, 144 the measurement factor.
    int dstyleCode = 0;
    double dimTextHeight = 0, dimFactor = 0;
    bool inVertex = false;  // reading a VERTEX of a POLYLINE
    CadPoint vertex;

    // Assigning a fresh EntityScan clears every field, so neither points, flags nor extended data
    // of the entity before can show up in this one. Fields added later are covered as long as they
    // have a default value.
    void Reset(std::string_view t, std::size_t b, std::size_t l) { *this = EntityScan{}, type = t, begin = b, line = l; }
};

// One pass over a text. It fills `s` with positions in that text and, when `d` is given, `d` with
// layers, entities and limits; Compose passes null because it needs the positions alone. The text
// must outlive the scanner, and an object is meant for one Run, since its state is not reset.
class Scanner {
public:
    Scanner(std::string_view text, DxfSource& s, CadDrawing* d) : t_(text), reader_(text), s_(s), d_(d) {
        // A usual entity takes a few hundred bytes of its file.
        if (d_) entities_.reserve(text.size() / 256);
    }

    // Returns "" or the reason the text cannot be used. Pairs go to Take until the EOF group has
    // been seen, and what follows it is not looked at.
    std::string Run() {
        Pair p;
        bool first = true;
        while (reader_.Next(p, error_)) {
            if (first) {
                // Comment groups may stand before the first section, so `first` stays true until
                // another group comes.
                if (p.code == 999) continue;
                if (p.code != 0 || Trim(p.value) != "SECTION") return "it is not a DXF drawing";
                first = false;
            }
            if (!Take(p)) return error_;
            if (s_.eof != npos) break;
        }
        // Tested before error_: a text whose very first lines are no group is reported as not
        // being a DXF drawing rather than as a damaged one. An empty text comes here as well.
        if (first) return "it is not a DXF drawing";
        if (!error_.empty()) return error_;
        // `p` still holds the last whole pair, whose value stands one line below its code, hence
        // the + 1.
        if (s_.eof == npos) return "it ends at line " + std::to_string(p.line + 1) + " before its end (EOF)";
        // New handles are counted on from the highest one; a file that leaves none free is damaged.
        constexpr std::uint64_t HighestHandle = std::uint64_t{1} << 62;
        // The bound leaves plenty of room for counting on, so neither maxHandle_ + 1 in Finish nor
        // the handles Compose hands out can wrap round.
        if (maxHandle_ >= HighestHandle || headerSeed_ >= HighestHandle)
            return "its handles reach " + Hex(std::max(maxHandle_, headerSeed_)) + ", and no handle is left free";
        // Entities reach the drawing here, after every check has passed. Layers are added earlier,
        // while the tables are read, which is why ParseDxf scans into a drawing of its own.
        Finish();
        return "";
    }

private:
    // None is the state between sections. Other covers the sections that are just passed over,
    // such as CLASSES and OBJECTS; their numbers are still checked by Take.
    enum class Section { None, Header, Tables, Blocks, Entities, Other };

    std::string At(const Pair& p) const { return "line " + std::to_string(p.line); }

    // Gives false so that a handler can stop the scan with "return Fail(...)"; Run then returns
    // error_.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Sends one pair on its way. The order counts: the number check comes first, so handlers get
    // `real` and `integer` already parsed; then the name a SECTION group waits for; then group 0,
    // which opens and closes things; then the handle count; and last the handler of the section.
    bool Take(const Pair& p) {
        // Every number must be one.
        const ValueKind kind = KindOfCode(p.code);
        double real = 0;
        long long integer = 0;
        if (kind == ValueKind::Real && !ParseReal(p.value, real))
            return Fail(At(p) + " holds no number for group " + std::to_string(p.code) + ": \"" +
                        std::string(Trim(p.value).substr(0, 40)) + "\"");
        if (kind == ValueKind::Integer && !ParseInt(p.value, integer))
            return Fail(At(p) + " holds no whole number for group " + std::to_string(p.code) + ": \"" +
                        std::string(Trim(p.value).substr(0, 40)) + "\"");
        // The name has to be the very next pair. Testing this ahead of group 0 makes a SECTION
        // directly followed by another group 0 an error instead of a section without a name.
        if (expectSectionName_) {
            expectSectionName_ = false;
            if (p.code != 2) return Fail(At(p) + ": a section without a name");
            return BeginSection(Trim(p.value));
        }
        if (p.code == 0) return Structure(Trim(p.value), p);
        // A dimension style's group 5 names its arrow block (its handle is group 105).
        const bool arrowBlock = p.code == 5 && section_ == Section::Tables && table_ && !tableHead_ &&
                                table_->name == "DIMSTYLE";
        // Keeps the highest handle in use, from which new ones are counted on. Header variables
        // are left out because $HANDSEED holds the next free handle, kept apart in headerSeed_. An
        // arrow block name is left out because a name such as "A" would read as a hexadecimal
        // number.
        if ((p.code == 5 || p.code == 105) && section_ != Section::Header && !arrowBlock) {
            std::uint64_t h = 0;
            if (ParseHandle(p.value, h) && h >= maxHandle_) maxHandle_ = h;
        }
        switch (section_) {
            case Section::Header: return HeaderPair(p, real);
            case Section::Tables: return TablePair(p, integer);
            case Section::Blocks:
                // Coordinates inside blocks obey the same limit as those in ENTITIES, though the
                // blocks' entities are not shown. The first group 2 after BLOCK is the block's own
                // name; later ones, as in an insert inside the block, must not replace it.
                if (IsCoordinateCode(p.code) && std::fabs(real) > MaxCoordinate) return TooFar(p, real);
                if (inBlock_ && p.code == 2 && blockName_.empty()) blockName_ = std::string(p.value);
                return true;
            case Section::Entities: return EntityPair(p, real, integer);
            default: return true;
        }
    }

    // Names the entity by type and handle as far as they are known. It serves blocks as well as
    // entities, since Structure resets current_ at every group 0 in both sections.
    bool TooFar(const Pair& p, double v) {
        std::string what = "the " + std::string(current_.type.empty() ? "entity" : current_.type);
        if (!current_.handle.empty()) what += " " + std::string(Trim(current_.handle));
        return Fail(what + " at line " + std::to_string(current_.line ? current_.line : p.line) +
                    " has a coordinate of " + std::to_string(v) + " (line " + std::to_string(p.line) +
                    "), beyond the " + "1e9 m a drawing may reach");
    }

    bool BeginSection(std::string_view name) {
        const std::string n = NameInCapitals(name);
        section_ = n == "HEADER" ? Section::Header
                 : n == "TABLES" ? Section::Tables
                 : n == "BLOCKS" ? Section::Blocks
                 : n == "ENTITIES" ? Section::Entities
                 : Section::Other;
        // The begin is the offset of the section's group 0 line, so a section that Compose adds
        // there stands wholly before this one. If a name comes twice, the first place is kept.
        if (section_ == Section::Blocks && s_.blocksBegin == npos) s_.blocksBegin = sectionBegin_;
        if (section_ == Section::Entities && s_.entitiesBegin == npos) s_.entitiesBegin = sectionBegin_;
        if (n == "OBJECTS" && s_.objectsBegin == npos) s_.objectsBegin = sectionBegin_;
        return true;
    }

    // Handles group 0. First it closes whatever was open, because an entity, a record or a block
    // ends where the next group 0 begins and p.begin is that end. Then it reads the word itself as
    // a section, a table, a record, a block or an entity.
    bool Structure(std::string_view v, const Pair& p) {
        if (section_ == Section::Entities) {
            const bool vertex = SameName(v, "VERTEX");
            const bool sub = vertex || SameName(v, "SEQEND") || SameName(v, "ATTRIB");
            if (sub && inEntity_) {
                // A sub-entity leaves its parent open, so the parent's range covers it too: when a
                // marked polyline is dropped from the file, its VERTEX and SEQEND go with it. The
                // vertex read before is stored first.
                EndVertex();
                if (vertex) {
                    current_.inVertex = true;
                    current_.vertex = {};
                }
                return true;
            }
            if (inEntity_ && !EndEntity(p.begin)) return false;
        }
        if (section_ == Section::Tables && inRecord_) EndRecord(p.begin);
        // A block is closed one group 0 after its ENDBLK, so that the handle and owner of the
        // ENDBLK lie inside the block's range and are removed along with it.
        if (section_ == Section::Blocks && blockEnding_) EndBlock(p.begin);
        if (v == "SECTION") {
            if (section_ != Section::None) return Fail(At(p) + ": a section begins inside another one");
            sectionBegin_ = p.begin;
            expectSectionName_ = true;
            return true;
        }
        if (v == "EOF") {
            if (section_ != Section::None) return Fail(At(p) + ": the file ends inside a section");
            s_.eof = p.begin;
            return true;
        }
        if (v == "ENDSEC") {
            if (section_ == Section::None) return Fail(At(p) + ": a section ends that never began");
            if (section_ == Section::Tables && table_)
                return Fail(At(p) + ": the table " + table_->name + " has no end (ENDTAB)");
            // The ends are the offsets of the ENDSEC group, the place where Compose inserts
            // additions as the last content of the section.
            if (section_ == Section::Header) s_.headerEnd = p.begin;
            if (section_ == Section::Tables) s_.tablesEnd = p.begin;
            if (section_ == Section::Blocks) s_.blocksEnd = p.begin;
            if (section_ == Section::Entities) s_.entitiesEnd = p.begin;
            section_ = Section::None;
            table_ = nullptr;
            return true;
        }
        if (section_ == Section::None) return Fail(At(p) + ": \"" + std::string(v.substr(0, 40)) + "\" outside a section");
        if (section_ == Section::Tables) {
            if (table_ && v == "TABLE") return Fail(At(p) + ": the table " + table_->name + " has no end (ENDTAB)");
            if (v == "TABLE") {
                s_.tables.emplace_back();
                // The pointer is taken after the vector has grown and replaced at the next TABLE,
                // the one place where the vector grows, so it does not outlive a move of the
                // tables.
                table_ = &s_.tables.back();
                tableHead_ = true;
            } else if (v == "ENDTAB") {
                // The ENDTAB offset is where new records are inserted.
                if (table_) table_->end = p.begin;
                table_ = nullptr;
            } else if (table_) {
                // The first group 0 that is not ENDTAB ends the table's head and starts a record.
                // Records, names and handles grow together, so index k means the same record in
                // all three; Compose relies on that when it removes block records. The record's
                // end stays npos until EndRecord.
                tableHead_ = false;
                inRecord_ = true;
                table_->records.push_back({p.begin, npos});
                table_->names.emplace_back();
                table_->handles.emplace_back();
                layer_ = Layer{};
            }
            return true;
        }
        if (section_ == Section::Blocks) {
            if (SameName(v, "BLOCK")) {
                inBlock_ = true;
                blockBegin_ = p.begin;
                blockName_.clear();
            } else if (SameName(v, "ENDBLK")) {
                inBlock_ = false;
                blockEnding_ = true;
            }
            // Entities inside a block are not collected; their type and line are kept so that
            // TooFar can name the right one.
            current_.Reset(v, p.begin, p.line);
            return true;
        }
        if (section_ == Section::Entities) {
            inEntity_ = true;
            current_.Reset(v, p.begin, p.line);
        }
        return true;
    }

    // Where the value line of pair `p` lies in the text, line end left out.
    DxfSource::Range ValueRange(const Pair& p) const {
        // Works by pointer distance, so p.value must be a view into t_. The range covers the value
        // with any padding but not its line end: replacing it cannot join two lines.
        const auto b = static_cast<std::size_t>(p.value.data() - t_.data());
        return {b, b + p.value.size()};
    }

    // Group 9 names a header variable, and the groups after it belong to that variable until the
    // next group 9.
    bool HeaderPair(const Pair& p, double real) {
        if (p.code == 9) {
            variable_ = Trim(p.value);
            return true;
        }
        if (variable_ == "$ACADVER" && p.code == 1) s_.version = std::string(Trim(p.value));
        if (variable_ == "$HANDSEED" && p.code == 5) {
            std::uint64_t h = 0;
            if (ParseHandle(p.value, h)) headerSeed_ = h;
            // The place is kept even if the value cannot be read, so that Compose can overwrite it
            // with a proper seed.
            s_.handseedValue = ValueRange(p);
            haveSeed_ = true;
        }
        const int extent = variable_ == "$EXTMIN" ? 0 : variable_ == "$EXTMAX" ? 1 : -1;
        if (extent >= 0 && (p.code == 10 || p.code == 20 || p.code == 30)) {
            // Groups 10, 20 and 30 give axes 0, 1 and 2. Both the number and its place in the text
            // are kept, since Compose merges the numbers and then replaces them where they stand.
            const int axis = p.code / 10 - 1;
            s_.extentValue[extent][axis] = ValueRange(p);
            s_.extent[extent][axis] = real;
        }
        // Each of the four limits sets its own bit: 1, 2, 4 and 8. Finish passes the limits on
        // when the sum is 15, so half a pair of corners is not used.
        if (variable_ == "$LIMMIN" && p.code == 10) limits_[0] = real, haveLimits_ |= 1;
        if (variable_ == "$LIMMIN" && p.code == 20) limits_[1] = real, haveLimits_ |= 2;
        if (variable_ == "$LIMMAX" && p.code == 10) limits_[2] = real, haveLimits_ |= 4;
        if (variable_ == "$LIMMAX" && p.code == 20) limits_[3] = real, haveLimits_ |= 8;
        return true;
    }

    bool TablePair(const Pair& p, long long integer) {
        if (!table_) return true;
        // Before the first record the groups describe the table itself. The first name, handle and
        // count are kept; a later group of the same code in the head does not replace them.
        if (tableHead_) {
            if (p.code == 2 && table_->name.empty()) table_->name = NameInCapitals(Trim(p.value));
            if (p.code == 5 && table_->handle.empty()) table_->handle = std::string(Trim(p.value));
            if (p.code == 70 && table_->count.begin == npos) {
                table_->count = ValueRange(p);
                // The clamp keeps the count small enough for Compose to add and subtract records
                // in a long without overflow.
                table_->countValue = static_cast<long>(std::clamp<long long>(integer, 0, 1'000'000'000));
            }
            return true;
        }
        if (!inRecord_) return true;
        if (p.code == 2 && table_->names.back().empty()) table_->names.back() = std::string(p.value);
        // A DIMSTYLE record has its handle in group 105, as its group 5 is an arrow block name;
        // other records have theirs in group 5.
        if ((p.code == 105 || (p.code == 5 && table_->name != "DIMSTYLE")) && table_->handles.back().empty())
            table_->handles.back() = std::string(Trim(p.value));
        if (table_->name == "LAYER") {
            // A layer that is switched off has its colour stored as a negative number, so the
            // absolute value keeps the colour: -3 gives 3. The clamp makes the conversion to int
            // exact.
            if (p.code == 62) layer_.colour = static_cast<int>(std::clamp<long long>(std::llabs(integer), 0, 256));
            if (p.code == 370) layer_.lineweight = static_cast<int>(std::clamp<long long>(integer, -3, 211));
        }
        return true;
    }

    // Runs at the group 0 after the record, when all its groups have been seen. A layer without a
    // name is not passed to the drawing, and a colour outside 1 to 255 becomes 7.
    void EndRecord(std::size_t end) {
        inRecord_ = false;
        if (!table_ || table_->records.empty()) return;
        table_->records.back().end = end;
        const std::string& name = table_->names.back();
        if (table_->name == "LAYER" && d_ && !name.empty()) {
            layer_.name = name;
            if (layer_.colour < 1 || layer_.colour > 255) layer_.colour = 7;
            d_->AddFileLayer(layer_);
        }
        if (table_->name == "BLOCK_RECORD") {
            // The handle of this record becomes the owner of the entities Compose adds to model
            // space.
            if (SameName(name, "*Model_Space") && s_.modelSpace.empty()) s_.modelSpace = table_->handles.back();
            // Names are noted from the block records and, in EndBlock, from the blocks as well, so
            // the next number is free in both places.
            NoteBlockName(name);
        }
    }

    void EndBlock(std::size_t end) {
        blockEnding_ = false;
        s_.blocks.push_back({blockName_, {blockBegin_, end}});
        NoteBlockName(blockName_);
    }

    void NoteBlockName(std::string_view name) {
        // Looks for the names of dimension blocks: "*D12" gives 12, while "*U3" and "*D" are
        // passed by. The largest number is kept, and Compose counts on from it; the upper limit
        // keeps that counting within an int.
        if (name.size() < 3 || name[0] != '*' || (name[1] != 'D' && name[1] != 'd')) return;
        long long n = 0;
        if (ParseInt(name.substr(2), n) && n > s_.lastDimensionBlock && n < 1'000'000'000)
            s_.lastDimensionBlock = static_cast<int>(n);
    }

    // Sorts a group of the open entity. Extended data, code 1000 and up, are taken first because
    // their codes mean something only under the last 1001 name. Groups of a VERTEX come next and
    // must not reach the polyline's own points; what is left belongs to the entity.
    bool EntityPair(const Pair& p, double real, long long integer) {
        if (!inEntity_) return true;
        EntityScan& e = current_;
        if (IsCoordinateCode(p.code) && std::fabs(real) > MaxCoordinate) return TooFar(p, real);
        if (p.code >= 1000) {
            if (p.code == 1001) {
                e.app = Trim(p.value);
                // A new application starts with no variable chosen, so a number cannot be taken
                // for one named under the application before.
                e.dstyleCode = 0;
            } else if (SameName(e.app, MarkApplication)) {
                // The first string is the mark; later strings of the same application are ignored.
                if (p.code == 1000 && e.mark.empty()) e.mark = Trim(p.value);
            } else if (SameName(e.app, "ACAD")) {
                // Reads back what DimensionEntity writes: 1070 with 140 and then 1040 with the
                // text height, 1070 with 144 and then 1040 with the factor. The clamp only serves
                // the conversion to int, as neither code lies near its ends.
                if (p.code == 1070) e.dstyleCode = static_cast<int>(std::clamp<long long>(integer, -1, 1000));
                if (p.code == 1040 && e.dstyleCode == 140) e.dimTextHeight = real;
                if (p.code == 1040 && e.dstyleCode == 144) e.dimFactor = real;
            }
            return true;
        }
        if (e.inVertex) {
            if (p.code == 10) e.vertex.x = real;
            if (p.code == 20) e.vertex.y = real;
            if (p.code == 30) e.vertex.z = real;
            return true;
        }
        const bool lw = SameName(e.type, "LWPOLYLINE");
        switch (p.code) {
            case 1: e.text = p.value; break;
            case 2: e.block = Trim(p.value); break;
            case 5: e.handle = Trim(p.value); break;
            case 8: e.layer = Trim(p.value); break;
            case 62: e.colour = static_cast<int>(std::clamp<long long>(integer, -1, 257)); break;
            case 67: e.paperSpace = integer == 1; break;
            case 40: e.g40 = real, e.has40 = true; break;
            case 50: e.g50 = real, e.has50 = true; break;
            case 51: e.g51 = real, e.has51 = true; break;
            case 70: e.flags = integer; break;
            default: break;
        }
        // An LWPOLYLINE repeats groups 10 and 20 for every vertex, so each 10 opens a vertex and
        // the 20 after it completes it. A 20 without a 10 before it has no vertex to go to and is
        // skipped here.
        if (lw && p.code == 10) e.vertices.push_back({real, 0, 0});
        if (lw && p.code == 20 && !e.vertices.empty()) e.vertices.back().y = real;
        if (p.code >= 10 && p.code <= 14) e.x[p.code - 10] = real, e.have |= 1u << (p.code - 10);
        if (p.code >= 20 && p.code <= 24) e.y[p.code - 20] = real, e.have |= 1u << (p.code - 20 + 8);
        if (p.code >= 30 && p.code <= 34) e.z[p.code - 30] = real;
        return true;
    }

    // May be called when no vertex is open and then does nothing, so both the sub-entity branch
    // and EndEntity can call it freely.
    void EndVertex() {
        if (!current_.inVertex) return;
        current_.vertices.push_back(current_.vertex);
        current_.inVertex = false;
    }

    // Group 10+k and 20+k are both there.
    bool HasPoint(int k) const { return (current_.have & (1u << k)) && (current_.have & (1u << (k + 8))); }
    CadPoint Point(int k) const { return {current_.x[k], current_.y[k], current_.z[k]}; }

    // Fails the whole scan, not just this entity: a shown type that lacks a needed group counts as
    // a damaged file.
    bool Lacks(const char* what) {
        std::string entity = std::string(current_.type);
        if (!current_.handle.empty()) entity += " " + std::string(current_.handle);
        return Fail("the " + entity + " at line " + std::to_string(current_.line) + " has no " + what);
    }

    // Turns the collected groups into an Entity once the next group 0 shows where it ends. False
    // stops the scan; true covers the entities that are left in the file without being shown.
    bool EndEntity(std::size_t end) {
        inEntity_ = false;
        EndVertex();
        EntityScan& e = current_;
        // Comes before the tests of space and type, so the program's marked output can be removed
        // later whether or not it is shown. The block name is kept for dimensions, whose block is
        // dropped with them.
        if (!e.mark.empty())
            s_.marked.push_back({{e.begin, end}, std::string(e.mark), std::string(e.block)});
        if (e.paperSpace) return true;
        const std::string_view type = e.type;
        auto is = [&](std::string_view name) { return SameName(type, name); };
        Entity out;
        out.layer = e.layer.empty() ? "0" : std::string(e.layer);
        out.colour = e.colour;
        out.mark = std::string(e.mark);
        if (is("LINE")) {
            if (!HasPoint(0)) return Lacks("start point (groups 10 and 20)");
            if (!HasPoint(1)) return Lacks("end point (groups 11 and 21)");
            out.kind = EntityKind::Line;
            out.p[0] = Point(0);
            out.p[1] = Point(1);
        } else if (is("TEXT")) {
            if (!HasPoint(0)) return Lacks("insertion point (groups 10 and 20)");
            if (!e.has40) return Lacks("height (group 40)");
            out.kind = EntityKind::Text;
            out.p[0] = Point(0);
            out.text = std::string(e.text);
            out.height = e.g40;
            out.rotation = e.g50 / RadToDeg;
        } else if (is("CIRCLE") || is("ARC")) {
            if (!HasPoint(0)) return Lacks("centre (groups 10 and 20)");
            if (!e.has40) return Lacks("radius (group 40)");
            out.kind = is("ARC") ? EntityKind::Arc : EntityKind::Circle;
            out.p[0] = Point(0);
            out.radius = e.g40;
            if (is("ARC")) {
                if (!e.has50 || !e.has51) return Lacks("start and end angles (groups 50 and 51)");
                out.startAngle = e.g50 / RadToDeg;
                out.endAngle = e.g51 / RadToDeg;
            }
        } else if (is("POINT")) {
            if (!HasPoint(0)) return Lacks("position (groups 10 and 20)");
            out.kind = EntityKind::Point;
            out.p[0] = Point(0);
        } else if (is("SOLID")) {
            for (int k = 0; k < 3; ++k)
                if (!HasPoint(k)) return Lacks("three corners (groups 10 to 12 and 20 to 22)");
            // The loop above asks for three corners. If the fourth is missing it repeats the
            // third, which makes the solid a triangle.
            out.kind = EntityKind::Solid;
            for (int k = 0; k < 4; ++k) out.p[k] = Point(k);
            if (!HasPoint(3)) out.p[3] = out.p[2];
        } else if (is("LWPOLYLINE") || (is("POLYLINE") && (e.flags & (16 | 64)) == 0)) {
            // Bits 16 and 64 of group 70 mark meshes, whose vertices do not form one line, so
            // those polylines are not taken. Bit 1 says that the last vertex joins the first.
            out.kind = EntityKind::Polyline;
            // The vertices are moved out of the scan; nothing reads them afterwards, since the
            // next Reset starts with an empty list.
            out.vertices = std::move(e.vertices);
            out.closed = (e.flags & 1) != 0;
        } else if (is("DIMENSION") && (e.flags & 7) == 1 && HasPoint(0) && HasPoint(3) && HasPoint(4)) {
            // The low three bits of group 70 give the kind of dimension, and 1 is aligned. Bits
            // above them do not matter: the 161 that DimensionEntity writes has 1 in those three
            // bits. A dimension of another kind, or one that lacks a point, stays in the file
            // unseen.
            out.kind = EntityKind::AlignedDimension;
            out.p[0] = Point(3);
            out.p[1] = Point(4);
            // The text position: the text's middle taken onto the dimension line, which runs
            // through the definition point parallel to the measured points.
            const CadPoint def = Point(0), mid = HasPoint(1) ? Point(1) : def;
            const double dx = out.p[1].x - out.p[0].x, dy = out.p[1].y - out.p[0].y;
            const double len2 = dx * dx + dy * dy;
            out.p[2] = def;
            if (len2 > 0) {
                // With measured points (0, 0) and (4, 0), definition point (4, 1) and text middle
                // (2, 1.07), t is (-2 * 4) / 16 = -0.5 and the position is (2, 1). This undoes the
                // lift PictureOfDimension gives the text, so writing and reading again does not
                // push the dimension outwards.
                const double t = ((mid.x - def.x) * dx + (mid.y - def.y) * dy) / len2;
                out.p[2] = {def.x + t * dx, def.y + t * dy, def.z};
            }
            out.height = e.dimTextHeight > 0 ? e.dimTextHeight : 0.1;
            out.scaleFactor = e.dimFactor > 0 ? e.dimFactor : 1;
        } else {
            return true;  // kept in the file, not shown
        }
        entities_.push_back(std::move(out));
        return true;
    }

    // Settles what needs the whole text: the next free handle, the line ending, the missing
    // layers, and the handing over of the entities.
    void Finish() {
        s_.handles = s_.Modern() || haveSeed_;
        // The larger of the two counts, because the seed of the header may lie below a handle the
        // file already uses.
        s_.handseed = std::max<std::uint64_t>(headerSeed_, maxHandle_ + 1);
        if (s_.handseed == 0) s_.handseed = 1;
        const std::size_t nl = t_.find('\n');
        // The first line end decides for the whole file, and additions are written with the same
        // one.
        s_.eol = nl != npos && nl > 0 && t_[nl - 1] == '\r' ? "\r\n" : "\n";
        if (!d_) return;
        std::string_view last;
        for (const Entity& e : entities_) {
            // Entities on one layer often follow each other, so the look-up is skipped while the
            // layer stays the same. `last` points into a string of entities_, hence this loop has
            // to end before they are moved away below.
            if (e.layer == last) continue;
            last = e.layer;
            // A layer that entities use but the table lacks is added with colour 7 and lineweight
            // -3, so that each entity's layer can be found in the drawing.
            if (!d_->FindLayer(e.layer)) d_->AddFileLayer(Layer{e.layer, 7, -3, true});
        }
        d_->AddEntities(std::move(entities_));
        if (haveLimits_ == 15) d_->SetLimits(limits_[0], limits_[1], limits_[2], limits_[3]);
    }

    std::string_view t_;
    PairReader reader_;
    DxfSource& s_;
    CadDrawing* d_;
    std::string error_;
    Section section_ = Section::None;
    bool expectSectionName_ = false;
    std::size_t sectionBegin_ = 0;
    std::string_view variable_;
    // The next free handle as the header states it, and the highest one found in use. They are
    // kept apart because the first is itself free and the second is not.
    std::uint64_t headerSeed_ = 0, maxHandle_ = 0;
    bool haveSeed_ = false;
    double limits_[4] = {};
    int haveLimits_ = 0;
    // The table being read, inside s_.tables; null between tables, which is how ENDSEC notices a
    // missing ENDTAB.
    DxfSource::Table* table_ = nullptr;
    bool tableHead_ = false, inRecord_ = false;
    Layer layer_;
    bool inBlock_ = false, blockEnding_ = false;
    std::size_t blockBegin_ = 0;
    std::string blockName_;
    bool inEntity_ = false;
    EntityScan current_;
    // Entities wait here until the scan has succeeded, then go to the drawing in one step.
    std::vector<Entity> entities_;
};

// --- Writing -------------------------------------------------------------------------------

// Group-code pairs into a text, each number checked before it is written.
class PairWriter {
public:
    // Appends straight to `out` and buffers nothing, so a caller may add to the same string
    // between two calls. The line end is held as a view and has to outlive the writer.
    PairWriter(std::string& out, std::string_view eol) : o_(out), eol_(eol) {}

    void Str(int code, std::string_view v) {
        Code(code);
        // A value is one line: line breaks in a text would end it early.
        if (std::none_of(v.begin(), v.end(), [](char c) { return c == '\n' || c == '\r'; }))
            o_ += v;
        else
            for (char c : v) o_ += (c == '\n' || c == '\r') ? ' ' : c;
        o_ += eol_;
    }
    void Int(int code, long long v) {
        Code(code);
        char buf[24];
        o_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
        o_ += eol_;
    }
    void Handle(int code, std::uint64_t h) { Str(code, Hex(h)); }
    // A value that cannot be written is replaced by 0 so that the pairs stay in step, and the
    // first such case is remembered. Nothing is thrown or returned, so the caller has to ask
    // Error() before it uses the text. The 1e9 limit holds for coordinate codes alone; other
    // numbers just have to be finite.
    void Real(int code, double v) {
        if (!std::isfinite(v) || (IsCoordinateCode(code) && std::fabs(v) > MaxCoordinate)) {
            // The name of the entity is put together here, for the first error, instead of for
            // every entity written.
            if (error_.empty() && !entityType_.empty())
                what_ = std::string(entityType_) + " on the layer \"" + std::string(entityLayer_) + "\"";
            if (error_.empty())
                error_ = "the " + what_ + " has " + (std::isfinite(v) ? "a coordinate of " + Number(v) +
                                                                            ", beyond the 1e9 m a drawing may reach"
                                                                      : std::string("a value that is not a number"));
            v = 0;
        }
        Code(code);
        char buf[48];
        char* end = Digits(buf, v);
        for (char c : eol_) *end++ = c;
        o_.append(buf, static_cast<std::size_t>(end - buf));
    }
    // Writes x, y and z under code, code + 10 and code + 20: code 11 gives groups 11, 21 and 31.
    void Point(int code, const CadPoint& p) {
        Real(code, p.x);
        Real(code + 10, p.y);
        Real(code + 20, p.z);
    }
    // What is being written, for the message about a value that cannot be.
    void About(std::string what) {
        what_ = std::move(what);
        entityType_ = {};
    }
    // The same for an entity, named only when a message needs it.
    void AboutEntity(std::string_view type, std::string_view layer) {
        // Holds views, not copies, so the type and the layer name must live until the entity has
        // been written.
        entityType_ = type;
        entityLayer_ = layer;
    }
    const std::string& Error() const { return error_; }

    // The shortest form that reads back as the same number, with a point or an exponent.
    static char* Digits(char* buf, double v) {
        // 1 becomes "1.0", 0.25 stays "0.25" and 1e22 stays "1e+22". The 40 characters given to
        // to_chars leave room in the callers' 48 for ".0" and a line end.
        char* end = std::to_chars(buf, buf + 40, v).ptr;
        if (std::none_of(buf, end, [](char c) { return c == '.' || c == 'e'; })) {
            *end++ = '.';
            *end++ = '0';
        }
        return end;
    }
    static std::string Number(double v) {
        char buf[48];
        return std::string(buf, Digits(buf, v));
    }

private:
    // The code right-aligned in three columns, as CAD programs write it, and the line end.
    void Code(int code) {
        // The digits start at the third place behind two blanks, and the line begins three places
        // before their end: 0 gives "  0", 10 gives " 10", 100 gives "100". For four digits that
        // start would cut off the first one, so min takes the start of the digits and 1001 stays
        // whole.
        char buf[12] = {' ', ' '};
        char* digits = buf + 2;
        const auto r = std::to_chars(digits, buf + 8, code);
        char* begin = std::min(r.ptr - 3, digits);
        char* end = r.ptr;
        for (char c : eol_) *end++ = c;
        o_.append(begin, static_cast<std::size_t>(end - begin));
    }

    std::string& o_;
    std::string_view eol_;
    std::string what_ = "drawing";
    std::string_view entityType_, entityLayer_;
    std::string error_;
};

// How records and entities are written for the file in hand.
struct Style {
    bool modern = true;        // subclass markers and owners (R13 and later)
    bool handles = true;
    bool lineweights = true;   // group 370 (R2000 and later)
    // Shared by everything written in one Compose. It only goes up, so no two records or entities
    // get the same handle.
    std::uint64_t next = 1;    // the next free handle
    std::string modelSpace;    // owner of the model-space entities

    void Handle(PairWriter& w, int code = 5) {
        if (handles) w.Handle(code, next++);
    }
};

// The head of a table record: type, handle, owner and subclasses.
void RecordHead(PairWriter& w, Style& st, std::string_view type, std::string_view subclass, const std::string& owner,
                int handleCode = 5) {
    // The groups come in the order the format expects: type, handle, owner, then the two subclass
    // markers. Files before R13 know neither owners nor markers and stop after the handle.
    w.Str(0, type);
    st.Handle(w, handleCode);
    if (!st.modern) return;
    if (!owner.empty()) w.Str(330, owner);
    w.Str(100, "AcDbSymbolTableRecord");
    w.Str(100, subclass);
}

// The caller passes the linetype by the name the file itself uses, so the record refers to an
// entry that is there. The layer is named first for the message about a bad number.
void LayerRecord(PairWriter& w, Style& st, const std::string& owner, const Layer& l, std::string_view linetype) {
    w.About("layer \"" + l.name + "\"");
    RecordHead(w, st, "LAYER", "AcDbLayerTableRecord", owner);
    w.Str(2, l.name);
    w.Int(70, 0);
    w.Int(62, l.colour);
    w.Str(6, linetype);
    if (st.lineweights) w.Int(370, l.lineweight);
}

void LinetypeRecord(PairWriter& w, Style& st, const std::string& owner, std::string_view name,
                    std::string_view description) {
    // Describes a plain unbroken line: no dash elements in group 73 and a pattern length of 0 in
    // group 40.
    RecordHead(w, st, "LTYPE", "AcDbLinetypeTableRecord", owner);
    w.Str(2, name);
    w.Int(70, 0);
    w.Str(3, description);
    w.Int(72, 65);
    w.Int(73, 0);
    w.Real(40, 0.0);
}

void StyleRecord(PairWriter& w, Style& st, const std::string& owner) {
    RecordHead(w, st, "STYLE", "AcDbTextStyleTableRecord", owner);
    w.Str(2, "Standard");
    w.Int(70, 0);
    // A fixed height of 0 leaves the height to each text, which TextEntity writes in its own group
    // 40.
    w.Real(40, 0.0);
    w.Real(41, 1.0);
    w.Real(50, 0.0);
    w.Int(71, 0);
    w.Real(42, 0.1);
    w.Str(3, "txt");
    w.Str(4, "");
}

void AppidRecord(PairWriter& w, Style& st, const std::string& owner, std::string_view name) {
    RecordHead(w, st, "APPID", "AcDbRegAppTableRecord", owner);
    w.Str(2, name);
    w.Int(70, 0);
}

// The dimension style of the program's dimensions of measurement scale factor `factor`: the
// standard one at true size, one of their own for the sections drawn four times true size.
std::string DimensionStyleName(double factor) {
    // The factor is compared exactly, as it was set and not computed here. Other factors are named
    // by their shortest number, so 0.5 gives "Scale 0.5" and the same factor leads to the same
    // style each time.
    if (factor == 1) return "Standard";
    if (factor == 0.25) return "Sections";
    return "Scale " + PairWriter::Number(factor);
}

// A dimension style's handle is group 105: its group 5 names the arrow block.
void DimstyleRecord(PairWriter& w, Style& st, const std::string& owner, double factor) {
    RecordHead(w, st, "DIMSTYLE", "AcDbDimStyleTableRecord", owner, 105);
    w.Str(2, DimensionStyleName(factor));
    w.Int(70, 0);
    w.Real(40, 1.0);    // DIMSCALE
    w.Real(41, 0.1);    // DIMASZ
    w.Real(42, 0.0);    // DIMEXO
    w.Real(44, 0.05);   // DIMEXE
    w.Real(140, 0.1);   // DIMTXT
    if (factor != 1) w.Real(144, factor);  // DIMLFAC
    w.Real(147, 0.05);  // DIMGAP
}

void BlockRecord(PairWriter& w, Style& st, const std::string& owner, std::string_view name, std::string* handle) {
    // The handle is read before RecordHead uses it up. Turned round, the caller would get the
    // handle of the next record, and the block would name the wrong owner.
    if (handle) *handle = Hex(st.next);
    RecordHead(w, st, "BLOCK_RECORD", "AcDbBlockTableRecord", owner);
    w.Str(2, name);
}

// A block's BLOCK and ENDBLK entities, owned by its block record (R13 and later).
void BlockEntityHead(PairWriter& w, Style& st, std::string_view type, const std::string& record, bool paperSpace,
                     std::string_view subclass) {
    // Shared by BLOCK and ENDBLK. Each takes a handle of its own, but both name the block record
    // as owner.
    w.Str(0, type);
    st.Handle(w);
    if (st.modern) {
        w.Str(330, record);
        w.Str(100, "AcDbEntity");
    }
    if (paperSpace) w.Int(67, 1);
    w.Str(8, "0");
    if (st.modern) w.Str(100, subclass);
}

void BlockBegin(PairWriter& w, Style& st, const std::string& record, std::string_view name, int flags,
                bool paperSpace = false) {
    BlockEntityHead(w, st, "BLOCK", record, paperSpace, "AcDbBlockBegin");
    w.Str(2, name);
    w.Int(70, flags);
    w.Point(10, {});
    w.Str(3, name);
    w.Str(1, "");
}

void BlockEnd(PairWriter& w, Style& st, const std::string& record, bool paperSpace = false) {
    BlockEntityHead(w, st, "ENDBLK", record, paperSpace, "AcDbBlockEnd");
}

// The head of an entity: type, handle, owner, layer and colour.
void EntityHead(PairWriter& w, Style& st, std::string_view type, const std::string& owner, std::string_view layer,
                int colour, std::string_view subclass) {
    // Needed before any number is written, so that a bad coordinate is reported with the type and
    // layer of this entity.
    w.AboutEntity(type, layer);
    w.Str(0, type);
    st.Handle(w);
    if (st.modern) {
        if (!owner.empty()) w.Str(330, owner);
        w.Str(100, "AcDbEntity");
    }
    w.Str(8, layer);
    // 256, the layer's colour, is what a missing group 62 means, so it is not written. Colour 0
    // takes the colour of the block's user, and lineweight -2 makes the thickness follow in the
    // same way.
    if (colour != 256) w.Int(62, colour);
    if (colour == 0 && st.lineweights) w.Int(370, -2);
    if (st.modern && !subclass.empty()) w.Str(100, subclass);
}

// Extended data have to come after the ordinary groups of an entity, so this is the last call for
// it. Scanner::EntityPair reads the string back into the entity's mark.
void Mark(PairWriter& w, std::string_view kind) {
    if (kind.empty()) return;
    w.Str(1001, MarkApplication);
    w.Str(1000, kind);
}

void TextEntity(PairWriter& w, Style& st, const std::string& owner, std::string_view layer, int colour,
                std::string_view text, CadPoint at, double height, double rotation, bool centred) {
    EntityHead(w, st, "TEXT", owner, layer, colour, "AcDbText");
    w.Point(10, at);
    w.Real(40, height);
    w.Str(1, text);
    w.Real(50, rotation * RadToDeg);
    // A centred text takes its place from the second point, group 11, together with the alignment
    // in 72 and 73. Group 73 has to stand after the second AcDbText marker, which is why it is
    // written apart from 72.
    if (centred) {
        w.Int(72, 1);
        w.Point(11, at);
    }
    if (st.modern) w.Str(100, "AcDbText");
    if (centred) w.Int(73, 2);
}

void LineEntity(PairWriter& w, Style& st, const std::string& owner, std::string_view layer, int colour, CadPoint a,
                CadPoint b) {
    EntityHead(w, st, "LINE", owner, layer, colour, "AcDbLine");
    w.Point(10, a);
    w.Point(11, b);
}

void SolidEntity(PairWriter& w, Style& st, const std::string& owner, std::string_view layer, int colour,
                 const std::array<CadPoint, 4>& p) {
    EntityHead(w, st, "SOLID", owner, layer, colour, "AcDbTrace");
    for (int k = 0; k < 4; ++k) w.Point(10 + k, p[k]);
}

// The entities of a dimension's block: its picture, following the dimension's colour.
void DimensionBlockEntities(PairWriter& w, Style& st, const std::string& owner, const Entity& e) {
    // The same picture is computed again in DimensionEntity, so the points stored with the
    // dimension agree with the lines in its block.
    const DimensionPicture pic = PictureOfDimension(e);
    for (const auto& s : pic.lines) LineEntity(w, st, owner, "0", 0, s.a, s.b);
    // A SOLID has four corners, so the last corner of the arrow's triangle is given twice.
    for (const auto& a : pic.arrows) SolidEntity(w, st, owner, "0", 0, {a[0], a[1], a[2], a[2]});
    TextEntity(w, st, owner, "0", 0, pic.text, pic.textCentre, pic.textHeight, pic.textRotation, true);
}

void DimensionEntity(PairWriter& w, Style& st, const Entity& e, const std::string& block,
                     std::string_view dimstyle) {
    const DimensionPicture pic = PictureOfDimension(e);
    EntityHead(w, st, "DIMENSION", st.modelSpace, e.layer, 256, "AcDbDimension");
    w.Str(2, block);
    w.Point(10, pic.dimensionLineEnd);
    w.Point(11, pic.textCentre);
    if (st.modern) {
        // The sum is 161. Scanner::EndEntity looks at the low three bits, finds 1, and takes the
        // dimension back as an aligned one.
        w.Int(70, 1 | 32 | 128);  // aligned, block for this dimension only, text placed by the user
        w.Int(71, 5);
    } else {
        w.Int(70, 1);
    }
    w.Str(1, "");
    w.Str(3, dimstyle);
    if (st.modern) {
        w.Real(42, pic.measurement);
        w.Str(100, "AcDbAlignedDimension");
    }
    w.Point(13, e.p[0]);
    w.Point(14, e.p[1]);
    // The dimension's own text height (DIMTXT) and measurement scale factor (DIMLFAC).
    w.Str(1001, "ACAD");
    // Without these overrides the style alone would set the text height and the factor. Each value
    // is a pair of groups, the variable's number in 1070 and its value in 1040, which is the order
    // EntityPair depends on.
    w.Str(1000, "DSTYLE");
    w.Str(1002, "{");
    w.Int(1070, 140);
    w.Real(1040, e.height);
    w.Int(1070, 144);
    w.Real(1040, e.scaleFactor);
    w.Str(1002, "}");
    Mark(w, e.mark);
}

// Writes one entity with everything that belongs to it. A case that ends with break gets its mark
// from the last line; the two that return have placed the mark themselves.
void ModelSpaceEntity(PairWriter& w, Style& st, const Entity& e, const std::string& block,
                      std::string_view dimstyle) {
    const std::string& ms = st.modelSpace;
    const auto& p = e.p;
    switch (e.kind) {
        case EntityKind::Line:
            LineEntity(w, st, ms, e.layer, e.colour, p[0], p[1]);
            break;
        case EntityKind::Text:
            TextEntity(w, st, ms, e.layer, e.colour, e.text, p[0], e.height, e.rotation, false);
            break;
        case EntityKind::Circle:
            EntityHead(w, st, "CIRCLE", ms, e.layer, e.colour, "AcDbCircle");
            w.Point(10, p[0]);
            w.Real(40, e.radius);
            break;
        case EntityKind::Arc:
            EntityHead(w, st, "ARC", ms, e.layer, e.colour, "AcDbCircle");
            w.Point(10, p[0]);
            w.Real(40, e.radius);
            // The centre and radius belong to the circle part of an arc and the angles to the arc
            // part, so the second marker stands between them.
            if (st.modern) w.Str(100, "AcDbArc");
            w.Real(50, e.startAngle * RadToDeg);
            w.Real(51, e.endAngle * RadToDeg);
            break;
        case EntityKind::Point:
            EntityHead(w, st, "POINT", ms, e.layer, e.colour, "AcDbPoint");
            w.Point(10, p[0]);
            break;
        case EntityKind::Solid:
            SolidEntity(w, st, ms, e.layer, e.colour, p);
            break;
        case EntityKind::Polyline:
            if (st.modern) {
                EntityHead(w, st, "LWPOLYLINE", ms, e.layer, e.colour, "AcDbPolyline");
                // The count has to match the number of 10 and 20 pairs that follow.
                w.Int(90, static_cast<long long>(e.vertices.size()));
                w.Int(70, e.closed ? 1 : 0);
                for (const CadPoint& v : e.vertices) {
                    w.Real(10, v.x);
                    w.Real(20, v.y);
                }
            } else {
                EntityHead(w, st, "POLYLINE", ms, e.layer, e.colour, "");
                // Tells the reader that VERTEX entities follow, up to the SEQEND.
                w.Int(66, 1);
                w.Point(10, {});
                w.Int(70, e.closed ? 1 : 0);
                // The mark goes here, ahead of the vertices, because after the loop it would
                // become extended data of the SEQEND. For the same reason the case returns instead
                // of reaching the Mark call at the end.
                Mark(w, e.mark);
                for (const CadPoint& v : e.vertices) {
                    EntityHead(w, st, "VERTEX", ms, e.layer, e.colour, "");
                    w.Point(10, v);
                }
                EntityHead(w, st, "SEQEND", ms, e.layer, e.colour, "");
                return;
            }
            break;
        case EntityKind::AlignedDimension:
            DimensionEntity(w, st, e, block, dimstyle);
            return;
    }
    Mark(w, e.mark);
}

// A change to the source text, in offsets of the text as it was read. Equal begin and end insert,
// an empty text removes, and anything else replaces.
struct Edit {
    std::size_t begin, end;  // the bytes replaced
    std::string text;
};

// The whole of a new drawing before anything is drawn into it: a release-2000 file of the
// sections, tables, blocks and objects every reader expects, with the drawing's limits. The
// tables' records are written by the same routines as the records added to a user's file.
std::string NewDrawingText(const Limits& lim, std::string& error) {
    std::string t;
    PairWriter w(t, "\r\n");
    Style st;
    // The tables and dictionaries below use the fixed handles 1 to D. The counted ones start at 10
    // and reach 1E with the layouts, records and blocks written here, below the seed of 100 in the
    // header. Any record added here moves that end up.
    st.next = 0x10;  // below: the tables and the root dictionaries
    auto section = [&](std::string_view name) {
        w.Str(0, "SECTION");
        w.Str(2, name);
    };
    // Writes the head of a table; the caller adds the records and the ENDTAB. `count` has to match
    // the records that follow, as Compose adds to the number it finds in the text.
    auto table = [&](std::string_view name, std::string_view handle, int count) {
        w.Str(0, "TABLE");
        w.Str(2, name);
        w.Str(5, handle);
        w.Str(330, "0");
        w.Str(100, "AcDbSymbolTable");
        w.Int(70, count);
    };
    section("HEADER");
    w.Str(9, "$ACADVER");
    w.Str(1, "AC1015");
    w.Str(9, "$HANDSEED");
    w.Str(5, "100");  // above every handle of the sections below
    // The extents of what is drawn, filled in when it is.
    for (const char* name : {"$EXTMIN", "$EXTMAX"}) {
        w.Str(9, name);
        // Zeros as placeholders: the scan of this text notes where they stand, and Compose
        // replaces them when something is drawn.
        w.Point(10, {});
    }
    w.Str(9, "$LIMMIN");
    w.Real(10, lim.x1);
    w.Real(20, lim.y1);
    w.Str(9, "$LIMMAX");
    w.Real(10, lim.x2);
    w.Real(20, lim.y2);
    // Drawing units are metres; no $INSUNITS is written, since some readers then size the
    // plotted page in metres too. The dimension sizes are those of the dimension style, for
    // readers that draw dimensions from the header rather than from their blocks.
    const std::pair<const char*, double> dimVars[] = {{"$DIMSCALE", 1.0}, {"$DIMASZ", 0.1}, {"$DIMEXO", 0.0},
                                                      {"$DIMEXE", 0.05}, {"$DIMGAP", 0.05}, {"$DIMTXT", 0.1}};
    for (const auto& [name, value] : dimVars) {
        w.Str(9, name);
        w.Real(40, value);
    }
    w.Str(9, "$LWDISPLAY");
    w.Int(290, 1);
    w.Str(0, "ENDSEC");
    section("CLASSES");
    w.Str(0, "ENDSEC");

    // The layouts' handles first: the block records point to them.
    const std::string modelLayout = Hex(st.next++), paperLayout = Hex(st.next++);
    section("TABLES");
    table("VPORT", "8", 0);
    w.Str(0, "ENDTAB");
    table("LTYPE", "5", 3);
    LinetypeRecord(w, st, "5", "ByBlock", "");
    LinetypeRecord(w, st, "5", "ByLayer", "");
    LinetypeRecord(w, st, "5", "Continuous", "Solid line");
    w.Str(0, "ENDTAB");
    table("LAYER", "2", 1);
    LayerRecord(w, st, "2", Layer{"0", 7, -3}, "Continuous");
    w.Str(0, "ENDTAB");
    table("STYLE", "3", 1);
    StyleRecord(w, st, "3");
    w.Str(0, "ENDTAB");
    table("VIEW", "6", 0);
    w.Str(0, "ENDTAB");
    table("UCS", "7", 0);
    w.Str(0, "ENDTAB");
    table("APPID", "9", 1);
    AppidRecord(w, st, "9", "ACAD");
    w.Str(0, "ENDTAB");
    table("DIMSTYLE", "A", 1);
    w.Str(100, "AcDbDimStyleTable");
    DimstyleRecord(w, st, "A", 1);
    w.Str(0, "ENDTAB");
    table("BLOCK_RECORD", "1", 2);
    std::string modelSpace, paperSpace;
    // The handles come back through the last argument. The blocks and the layouts further down
    // refer to them, so these records have to be written first.
    BlockRecord(w, st, "1", "*Model_Space", &modelSpace);
    w.Str(340, modelLayout);
    BlockRecord(w, st, "1", "*Paper_Space", &paperSpace);
    w.Str(340, paperLayout);
    w.Str(0, "ENDTAB");
    w.Str(0, "ENDSEC");

    section("BLOCKS");
    for (const auto& [name, record, paper] : {std::tuple{"*Model_Space", &modelSpace, false},
                                              std::tuple{"*Paper_Space", &paperSpace, true}}) {
        BlockBegin(w, st, *record, name, 0, paper);
        BlockEnd(w, st, *record, paper);
    }
    w.Str(0, "ENDSEC");
    // Empty, but needed: its ENDSEC is the place where Compose puts the entities.
    section("ENTITIES");
    w.Str(0, "ENDSEC");

    section("OBJECTS");
    // Writes the head alone; the name and handle pairs that the caller writes next become the
    // entries of this dictionary.
    auto dictionary = [&](std::string_view handle, std::string_view owner) {
        w.Str(0, "DICTIONARY");
        w.Str(5, handle);
        w.Str(330, owner);
        w.Str(100, "AcDbDictionary");
        w.Int(281, 1);
    };
    // The root dictionary, which owns the two below: D for the groups, left empty, and B for the
    // two layouts.
    dictionary("C", "0");
    w.Str(3, "ACAD_GROUP");
    w.Str(350, "D");
    w.Str(3, "ACAD_LAYOUT");
    w.Str(350, "B");
    dictionary("D", "C");
    dictionary("B", "C");
    w.Str(3, "Layout1");
    w.Str(350, paperLayout);
    w.Str(3, "Model");
    w.Str(350, modelLayout);
    for (const auto& [handle, name, block, paper] :
         {std::tuple{&paperLayout, "Layout1", &paperSpace, true}, std::tuple{&modelLayout, "Model", &modelSpace, false}}) {
        w.Str(0, "LAYOUT");
        w.Str(5, *handle);
        w.Str(330, "B");
        w.Str(100, "AcDbPlotSettings");
        w.Str(1, "");
        w.Str(2, "none_device");
        w.Str(4, "");
        w.Str(6, "");
        for (int code = 40; code <= 49; ++code) w.Real(code, 0.0);
        w.Real(140, 0.0);
        w.Real(141, 0.0);
        w.Real(142, 1.0);
        w.Real(143, 1.0);
        w.Int(70, paper ? 688 : 1712);
        w.Int(72, 0);
        w.Int(73, 0);
        w.Int(74, paper ? 5 : 0);
        w.Str(7, "");
        w.Int(75, paper ? 16 : 0);
        w.Real(147, 1.0);
        w.Real(148, 0.0);
        w.Real(149, 0.0);
        w.Str(100, "AcDbLayout");
        w.Str(1, name);
        w.Int(70, 1);
        w.Int(71, paper ? 1 : 0);
        w.Real(10, 0.0);
        w.Real(20, 0.0);
        w.Real(11, paper ? 420.0 : 12.0);
        w.Real(21, paper ? 297.0 : 9.0);
        w.Point(12, {});
        w.Point(14, {});
        w.Point(15, {});
        w.Real(146, 0.0);
        w.Point(13, {});
        w.Point(16, {1, 0, 0});
        w.Point(17, {0, 1, 0});
        w.Int(76, 0);
        // The link back from the layout to its block record, the counterpart of group 340 written
        // with the record. Both directions have to name the same pair.
        w.Str(330, *block);
    }
    w.Str(0, "ENDSEC");
    w.Str(0, "EOF");
    error = w.Error();
    return t;
}

std::string FileMessage(const std::string& path, const std::string& reason) {
    return "The drawing file \"" + path + "\" cannot be read: " + reason + ".";
}

}  // namespace

// The first table of that name in any case of its letters, or null. The pointer goes into `tables`
// and is valid as long as that list is not changed.
const DxfSource::Table* DxfSource::FindTable(std::string_view name) const {
    for (const Table& t : tables)
        if (SameName(t.name, name)) return &t;
    return nullptr;
}

std::string ParseDxf(std::string text, const std::string& path, CadDrawing& drawing) {
    auto source = std::make_shared<DxfSource>();
    // The text goes to its final place before the scan, since the scanner's views and the ranges
    // it stores all refer to this string.
    source->text = std::move(text);
    CadDrawing read(path);
    const std::string error = Scanner(source->text, *source, &read).Run();
    if (!error.empty()) return FileMessage(path, error);
    read.SetSource(std::move(source));
    // Compose writes the entities from FirstAdded() on, so those just read have to be marked;
    // otherwise they would be added to the file a second time.
    read.MarkAllAsRead();
    // Reached on success alone; until here the caller's drawing has not been touched.
    drawing = std::move(read);
    return "";
}

std::string ReadDxf(const std::string& path, CadDrawing& drawing) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A folder fails this test as well as a missing path, and the error code keeps the call from
    // throwing.
    if (!fs::is_regular_file(path, ec)) return "The drawing file \"" + path + "\" cannot be found.";
    std::string text;
    if (const std::string error = core::ReadTextFile(path, text); !error.empty())
        return "The drawing file \"" + path + "\" cannot be read: " + error;
    return ParseDxf(std::move(text), path, drawing);
}

namespace {

// The file of `d` into `out`; the reason it cannot be written, or "".
std::string Compose(const CadDrawing& d, std::string& out) {
    // A drawing the program started is the new drawing with everything it holds added.
    std::shared_ptr<const DxfSource> held = d.Source();
    // Index of the first entity that is not yet in the source text; everything before it is left
    // to the text itself.
    std::size_t first = d.FirstAdded();
    if (!held) {
        std::string error;
        auto made = std::make_shared<DxfSource>();
        made->text = NewDrawingText(d.GetLimits(), error);
        if (!error.empty()) return "the " + error;
        // Running the scanner over the program's own new text gives the same kind of positions as
        // a file, so the rest of this function needs no second way for new drawings.
        const std::string scan = Scanner(made->text, *made, nullptr).Run();
        if (!scan.empty()) return scan;
        held = std::move(made);
        // The text just made holds no entities, so all of them count as additions.
        first = 0;
    }
    const DxfSource& s = *held;
    const std::string& eol = s.eol;
    Style st;
    st.modern = s.Modern();
    st.handles = s.handles;
    st.lineweights = s.Lineweights();
    // New handles start above everything the file uses. At the end st.next tells whether any were
    // taken.
    st.next = s.handseed;
    st.modelSpace = s.modelSpace;

    std::vector<Edit> edits;
    // The program's earlier output of the kinds drawn again, with the blocks of its dimensions.
    std::unordered_set<std::string> droppedBlocks;
    for (const DxfSource::Marked& m : s.marked) {
        // Only marked output whose kind the drawing lists as removed is dropped; the user's own
        // entities carry no such mark.
        const auto& kinds = d.RemovedOutput();
        if (std::find(kinds.begin(), kinds.end(), m.kind) == kinds.end()) continue;
        edits.push_back({m.range.begin, m.range.end, ""});
        // A name that begins with * belongs to a block made for one use, here a dimension's
        // picture, so it can go with its entity. A block with an ordinary name may be used
        // elsewhere and stays.
        if (!m.block.empty() && m.block[0] == '*') droppedBlocks.insert(NameInCapitals(m.block));
    }
    auto dropped = [&](const std::string& name) {
        return !droppedBlocks.empty() && name.size() > 1 && name[0] == '*' && droppedBlocks.count(NameInCapitals(name)) > 0;
    };
    for (const DxfSource::Block& b : s.blocks)
        if (dropped(b.name)) edits.push_back({b.range.begin, b.range.end, ""});

    // What the additions need.
    const std::vector<Entity>& all = d.Entities();
    bool texts = false, dimensions = false, marks = false;
    for (std::size_t i = first; i < all.size(); ++i) {
        texts = texts || all[i].kind == EntityKind::Text;
        dimensions = dimensions || all[i].kind == EntityKind::AlignedDimension;
        marks = marks || !all[i].mark.empty();
    }
    // The file's record `name` of `table`, under the name the file gives it; none without.
    auto findRecord = [&](std::string_view table, std::string_view name) -> const std::string* {
        // Returns the file's own spelling, or null. Names match in any case, so a new record
        // "Standard" is not written beside an existing "STANDARD", and references use the spelling
        // found.
        if (const DxfSource::Table* t = s.FindTable(table))
            for (const std::string& n : t->names)
                if (SameName(n, name)) return &n;
        return nullptr;
    };
    auto hasRecord = [&](std::string_view table, std::string_view name) { return findRecord(table, name) != nullptr; };
    auto recordName = [&](std::string_view table, std::string_view name) {
        const std::string* n = findRecord(table, name);
        return n ? *n : std::string(name);
    };
    // Layers the drawing has and the file does not. The pointers go into d.Layers(), which does
    // not change while the file is composed.
    std::vector<const Layer*> newLayers;
    for (const Layer& l : d.Layers())
        if (!l.fromFile && !hasRecord("LAYER", l.name)) newLayers.push_back(&l);
    const std::string continuous = recordName("LTYPE", "Continuous");
    // Each scale factor of the new dimensions has its style; the file's own when it has one.
    std::vector<double> factors;
    for (std::size_t i = first; i < all.size(); ++i)
        if (all[i].kind == EntityKind::AlignedDimension &&
            std::find(factors.begin(), factors.end(), all[i].scaleFactor) == factors.end())
            factors.push_back(all[i].scaleFactor);
    auto dimstyle = [&](double factor) { return recordName("DIMSTYLE", DimensionStyleName(factor)); };

    // Each new dimension has a block of its own, with a record in BLOCK_RECORD from R13 on.
    std::vector<std::string> dimensionBlocks(all.size()), blockRecords(all.size());
    // With *D7 as the highest block found, the first new dimension gets *D8. Both lists have one
    // slot per entity, and an empty dimensionBlocks[i] means that entity i is no dimension or is
    // not new.
    int nextBlock = s.lastDimensionBlock;
    for (std::size_t i = first; i < all.size(); ++i)
        if (all[i].kind == EntityKind::AlignedDimension) dimensionBlocks[i] = "*D" + std::to_string(++nextBlock);

    // The records each table gets, in the order of a complete file.
    std::string blocks, entities, newTables;
    {
        const char* order[] = {"LTYPE", "LAYER", "STYLE", "APPID", "DIMSTYLE", "BLOCK_RECORD"};
        for (const char* name : order) {
            const DxfSource::Table* t = s.FindTable(name);
            // A table the file lacks is made whole, with a handle of its own.
            std::string owner = t ? t->handle : (st.handles ? Hex(st.next) : "");
            // The handle just given to the missing table is used up at once, so that its first
            // record gets the next one. If the table turns out not to be needed, that number is
            // simply skipped.
            if (!t && st.handles) ++st.next;
            std::string records;
            long count = 0;
            PairWriter w(records, eol);
            const std::string tableName = name;
            // New layer records name this linetype, so it has to exist as soon as there is one new
            // layer.
            if (tableName == "LTYPE" && !newLayers.empty() && !hasRecord("LTYPE", "Continuous"))
                LinetypeRecord(w, st, owner, "Continuous", "Solid line"), ++count;
            if (tableName == "LAYER")
                for (const Layer* l : newLayers) LayerRecord(w, st, owner, *l, continuous), ++count;
            if (tableName == "STYLE" && (texts || dimensions) && !hasRecord("STYLE", "Standard"))
                StyleRecord(w, st, owner), ++count;
            if (tableName == "APPID") {
                // Extended data may be used only under application names listed in this table: the
                // program's own for marks, ACAD for the size overrides of dimensions.
                if (marks && !hasRecord("APPID", MarkApplication)) AppidRecord(w, st, owner, MarkApplication), ++count;
                if (dimensions && !hasRecord("APPID", "ACAD")) AppidRecord(w, st, owner, "ACAD"), ++count;
            }
            if (tableName == "DIMSTYLE")
                for (const double factor : factors)
                    if (!hasRecord("DIMSTYLE", DimensionStyleName(factor))) DimstyleRecord(w, st, owner, factor), ++count;
            // Fills blockRecords, which the blocks written further down take as their owners; this
            // pass over the tables therefore has to come first.
            if (tableName == "BLOCK_RECORD" && st.modern)
                for (std::size_t i = first; i < all.size(); ++i)
                    if (!dimensionBlocks[i].empty()) BlockRecord(w, st, owner, dimensionBlocks[i], &blockRecords[i]), ++count;
            if (!w.Error().empty()) return "the " + w.Error();
            long removed = 0;
            // The records of dropped dimension blocks go too, or they would point to blocks that
            // are no longer there.
            if (t && tableName == "BLOCK_RECORD")
                for (std::size_t k = 0; k < t->names.size(); ++k)
                    if (dropped(t->names[k]) && t->records[k].end != npos) {
                        edits.push_back({t->records[k].begin, t->records[k].end, ""});
                        ++removed;
                    }
            if (count == 0 && removed == 0) continue;
            if (t) {
                if (t->end == npos) return "its " + tableName + " table has no end";
                edits.push_back({t->end, t->end, records});
                // The stored count is corrected by what is added and removed: 5 with two new and
                // one removed becomes 6. A file may state fewer records than it has, so the result
                // is kept from going below 0.
                if (t->count.begin != npos)
                    edits.push_back({t->count.begin, t->count.end,
                                     std::to_string(std::max<long>(0, t->countValue + count - removed))});
            } else if (count > 0) {
                // The records were written into a string of their own because the head needs their
                // number first. tw and the += below append to the same string, so the order of
                // these lines is the order in the file.
                PairWriter tw(newTables, eol);
                tw.Str(0, "TABLE");
                tw.Str(2, tableName);
                if (st.handles) tw.Str(5, owner);
                if (st.modern) {
                    tw.Str(330, "0");
                    tw.Str(100, "AcDbSymbolTable");
                }
                tw.Int(70, count);
                if (st.modern && tableName == "DIMSTYLE") tw.Str(100, "AcDbDimStyleTable");
                newTables += records;
                tw.Str(0, "ENDTAB");
            }
        }
    }
    {
        PairWriter w(blocks, eol);
        for (std::size_t i = first; i < all.size(); ++i) {
            if (dimensionBlocks[i].empty()) continue;
            w.About("dimension block " + dimensionBlocks[i]);
            // Flag 1 marks a block without a user's name. The block, its entities and its end all
            // get the same record as owner.
            BlockBegin(w, st, blockRecords[i], dimensionBlocks[i], 1);
            DimensionBlockEntities(w, st, blockRecords[i], all[i]);
            BlockEnd(w, st, blockRecords[i]);
        }
        if (!w.Error().empty()) return "the " + w.Error();
    }
    {
        // A usual entity takes some two hundred bytes.
        entities.reserve((all.size() - std::min(first, all.size())) * 224);
        // Written after the tables and blocks, whose names and handles the dimensions refer to.
        PairWriter w(entities, eol);
        for (std::size_t i = first; i < all.size(); ++i)
            ModelSpaceEntity(w, st, all[i], dimensionBlocks[i], dimstyle(all[i].scaleFactor));
        if (!w.Error().empty()) return "the " + w.Error();
    }

    // Where the additions go: before the section's ENDSEC (`end`), or, in a file that lacks
    // the section, in one of their own before the first section of `following` the file has
    // (its EOF when it has none), in the order of a complete file.
    auto addToSection = [&](std::string_view name, const std::string& body, std::size_t end,
                            std::initializer_list<std::size_t> following) {
        // Nothing to add means no edit, and so no empty section in a file that lacks one.
        if (body.empty()) return;
        if (end != npos) {
            edits.push_back({end, end, body});
            return;
        }
        // The end of the file is the fallback; the first section of `following` that exists takes
        // its place.
        std::size_t at = s.eof;
        for (std::size_t p : following)
            if (p != npos) {
                at = p;
                break;
            }
        std::string t;
        PairWriter w(t, eol);
        w.Str(0, "SECTION");
        w.Str(2, name);
        t += body;
        w.Str(0, "ENDSEC");
        edits.push_back({at, at, std::move(t)});
    };
    // The order of these three calls matters. In a file with a header alone all three go to the
    // same offset, the EOF, and the stable sort below keeps them as tables, blocks, entities.
    addToSection("TABLES", newTables, s.tablesEnd, {s.blocksBegin, s.entitiesBegin, s.objectsBegin});
    addToSection("BLOCKS", blocks, s.blocksEnd, {s.entitiesBegin, s.objectsBegin});
    addToSection("ENTITIES", entities, s.entitiesEnd, {s.objectsBegin});
    // The header's extents take in what was added.
    if (first < all.size()) {
        // Starts inside out, so the first point sets both corners. If no point comes, as with a
        // polyline without vertices, the box stays inside out and the test below leaves the header
        // alone.
        double box[2][3] = {{HUGE_VAL, HUGE_VAL, 0}, {-HUGE_VAL, -HUGE_VAL, 0}};
        auto take = [&](const CadPoint& p) {
            box[0][0] = std::min(box[0][0], p.x), box[0][1] = std::min(box[0][1], p.y);
            box[1][0] = std::max(box[1][0], p.x), box[1][1] = std::max(box[1][1], p.y);
        };
        for (std::size_t i = first; i < all.size(); ++i) EntityExtents(all[i], take);
        const bool known = s.extentValue[0][0].begin != npos && s.extentValue[0][1].begin != npos &&
                           s.extentValue[1][0].begin != npos && s.extentValue[1][1].begin != npos;
        // A file's extents that hold nothing (CAD programs write 1e20 and -1e20 then) are not taken.
        const bool held = known && s.extent[0][0] <= s.extent[1][0] && s.extent[0][1] <= s.extent[1][1] &&
                          std::fabs(s.extent[0][0]) < 1e19 && std::fabs(s.extent[1][0]) < 1e19;
        // For a new drawing `first` is 0 and the header's zeros are placeholders; taking them in
        // would stretch the box to the origin. For a file that spans 0 to 10 in x and additions
        // from 8 to 15 the result is 0 to 15.
        if (held && first > 0)
            for (int axis = 0; axis < 2; ++axis) {
                box[0][axis] = std::min(box[0][axis], s.extent[0][axis]);
                box[1][axis] = std::max(box[1][axis], s.extent[1][axis]);
            }
        if (box[0][0] <= box[1][0] && box[0][1] <= box[1][1]) {
            // Known places are overwritten in x and y, and z stays as it is. Without them the two
            // variables are added at the end of the header.
            if (known) {
                for (int k = 0; k < 2; ++k)
                    for (int axis = 0; axis < 2; ++axis)
                        edits.push_back({s.extentValue[k][axis].begin, s.extentValue[k][axis].end,
                                         PairWriter::Number(box[k][axis])});
            } else if (s.headerEnd != npos) {
                std::string t;
                PairWriter w(t, eol);
                for (int k = 0; k < 2; ++k) {
                    w.Str(9, k == 0 ? "$EXTMIN" : "$EXTMAX");
                    w.Point(10, {box[k][0], box[k][1], 0});
                }
                edits.push_back({s.headerEnd, s.headerEnd, t});
            }
        }
    }
    // If no handle was taken the seed is still right and the header is not touched. Otherwise it
    // must be raised, or the next program to edit the file would hand out the same handles again.
    if (st.handles && st.next != s.handseed) {
        if (s.handseedValue.begin != npos)
            edits.push_back({s.handseedValue.begin, s.handseedValue.end, Hex(st.next)});
        else if (s.headerEnd != npos) {
            std::string t;
            PairWriter w(t, eol);
            w.Str(9, "$HANDSEED");
            w.Handle(5, st.next);
            edits.push_back({s.headerEnd, s.headerEnd, t});
        }
    }

    // Sorting by begin allows one pass over the text. It has to be stable because several
    // insertions may share an offset and must keep the order in which they were collected.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    // An upper bound, since removed bytes are not taken off; it spares the string from growing in
    // steps.
    std::size_t size = s.text.size();
    for (const Edit& e : edits) size += e.text.size();
    out.clear();
    out.reserve(size);
    std::size_t at = 0;
    for (const Edit& e : edits) {
        // An edit that begins exactly at `at` is kept. This matters when the last entity of the
        // section is removed: its range ends at the ENDSEC, which is also where the new entities
        // are inserted.
        if (e.begin < at) continue;  // inside a range already left out
        out.append(s.text, at, e.begin - at);
        out += e.text;
        at = e.end;
    }
    // The rest of the text after the last edit, or the whole of it when there are no edits.
    out.append(s.text, at, std::string::npos);
    return "";
}

}  // namespace

std::string ComposeDxf(const CadDrawing& drawing, std::string& text) {
    const std::string reason = Compose(drawing, text);
    return reason.empty() ? "" : "The drawing cannot be written: " + reason + ".";
}

std::string WriteDxf(const CadDrawing& drawing, const std::string& path) {
    // The text is composed in memory first, so a drawing that cannot be written is refused before
    // the file on disk is touched.
    std::string text;
    const std::string reason = Compose(drawing, text);
    if (!reason.empty())
        return "The drawing file \"" + path + "\" was not written, and stays as it was: " + reason + ".";
    // Passes on the message of the writing itself, if there is one.
    return core::WriteTextFile(path, text);
}

}  // namespace cad
