// Text files of the program: number forms, digit patterns, the line of items with its
// print zones, CRLF line ends, and the field reader of the project file.
//
// Every writer and reader of the program formats and parses through these functions, so a
// number looks the same in every file and every box.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Width of one print zone; zones start at columns 0, 14, 28, ...
inline constexpr int PrintZoneWidth = 14;

// Line end of every file the program writes.
inline constexpr std::string_view LineEnd = "\r\n";

// General form of a number: up to 15 significant digits, no trailing zeros, the point as
// decimal separator, a 0 before the point of a value below 1 ("0.25"), the exponent form
// ("1E-07", "1E+15") only for very small and very large magnitudes. Negative zero is "0".
// The digits are the value rounded to 15 significant digits (ties to even on the exact
// binary value), which are also the shortest digits that read back as the value whenever
// 15 or fewer of them do.
std::string GeneralForm(double value);

// The room that WriteGeneralForm needs at its output. The form itself is at most 22
// characters long (a sign, 15 digits, a point and "E-308"); the rest is working space.
inline constexpr std::size_t GeneralFormRoom = 40;

// Writes the general form of `value` at `out`, which has room for GeneralFormRoom
// characters, and returns the end of the form (with no terminating zero). Characters after
// the end may have been overwritten.
char* WriteGeneralForm(char* out, double value);

// Formats a value by a pattern of "#" and "0" digit places with an optional point, e.g.
// "#####0.##". The value is rounded (half away from zero, on its 15-digit decimal form) to
// the pattern's decimals; trailing decimal zeros of "#" places are dropped; the point is
// always written when the pattern has one; a digit stands before the point only when the
// integer part is not 0 or the pattern has a "0" there. A value that rounds to zero has no
// minus sign.
std::string FormatNumber(double value, std::string_view pattern);

// Strict text-to-number conversion: an optional sign, digits with an optional point (".5"
// and "5." are numbers) and an optional exponent, with blanks around it allowed. Empty or
// non-numeric text, infinities, NaN and values beyond the double range are no number.
std::optional<double> ToNumber(std::string_view text);

// One line of items. Items are joined with no gap; Zone() moves to the start of the next
// print zone (always at least one column further; an item longer than its zone pushes the
// next item to the zone after its end).
class TextLine {
public:
    TextLine() = default;
    explicit TextLine(std::string_view text) { Text(text); }
    TextLine(const TextLine& other) { Text(other.view()); }
    TextLine& operator=(const TextLine& other);

    // A text item, written unchanged.
    TextLine& Text(std::string_view text);
    // A number item: the sign position (blank or "-"), the general form, one blank.
    TextLine& Number(double value);
    // The next item starts at the next print zone.
    TextLine& Zone();

    std::string_view view() const { return spilled_ ? std::string_view(spill_) : std::string_view(inline_, size_); }
    std::string str() const { return std::string(view()); }

private:
    // A line is built in place while it fits (report lines are at most about 100
    // characters), and in `spill_` once it grows longer.
    static constexpr std::size_t InlineCapacity = 160;
    // Room at the end for `count` more characters written in place; nullptr if there is none.
    char* Room(std::size_t count) {
        return !spilled_ && size_ + count <= InlineCapacity ? inline_ + size_ : nullptr;
    }
    void Append(const char* text, std::size_t count);

    std::size_t size_ = 0;
    bool spilled_ = false;
    char inline_[InlineCapacity];
    std::string spill_;
};

// The content of a text file being written: lines ended by CR LF.
class TextWriter {
public:
    void Line(const TextLine& line) { Line(line.view()); }
    void Line(std::string_view text);
    void EmptyLine() { Line(std::string_view{}); }
    const std::string& content() const { return content_; }

private:
    std::string content_;
};

// Writes a whole file so that an existing file of that name is either replaced completely
// or left as it was: the content goes to a temporary file in the same directory, which
// takes the owner and the mode of the file it replaces and is then renamed over it. A
// symbolic link is followed to the file it leads to (through a chain of links, relative
// ones from their own folder), and that file is the one written; the link stays. A
// read-only file (no write permission in its mode, or none for this process) is refused
// and left as it was. When the directory takes no temporary file, does not let it replace
// the file, or the process cannot give it the old file's owner, a file that may be written
// is written in place: not at all when the disk lacks the room it needs to grow, and with
// its old content put back when the write fails. Returns an empty string on success, else
// a message.
[[nodiscard]] std::string WriteTextFile(const std::string& path, std::string_view content);

// Reads a whole file into `content`. Returns an empty string on success, else a message
// (`content` is then left as it was).
[[nodiscard]] std::string ReadTextFile(const std::string& path, std::string& content);

// Reads the comma- and line-separated fields of a text file. Both CR LF and LF end a line.
// A field begins at the first character that is not a blank. A number field ends at a
// blank, a comma or the line end; a text field at a comma or the line end. The blanks, and
// the one comma or line end, that close a field are consumed with it.
class FieldReader {
public:
    explicit FieldReader(std::string_view content) : data_(content) {}

    // The next number field; no value when the file has ended or the field is no number.
    std::optional<double> Number();
    // The next text field; no value when the file has ended.
    std::optional<std::string> Text();
    // Consumes the rest of the current line whole; false when the file has already ended.
    bool SkipLine();

    bool AtEnd() const { return pos_ >= data_.size(); }
    // Number (from 1) of the line the next field starts on.
    int LineNumber() const { return line_; }

private:
    void SkipBlanks();
    bool AtLineEnd() const;
    void ConsumeLineEnd();

    std::string_view data_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Today's date in the report forms "dd mmmm yyyy" and "dd mmmm, yyyy" (English month names).
struct Date {
    int Year = 2000;
    int Month = 1;  // 1..12
    int Day = 1;    // 1..31
};
std::string FormatDate(const Date& date, bool commaBeforeYear);

}  // namespace core
