#include "core/textfile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

namespace core {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The 15 significant digits of |value| and the power of ten of the first of them.
struct Decimal {
    std::string digits;  // exactly 15 characters, first one non-zero
    int exponent = 0;    // value = d.ddd... x 10^exponent
};

Decimal ToDecimal(double value) {
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                             std::chars_format::scientific, 14);
    std::string_view s(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    Decimal d;
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), d.exponent);
    return d;
}

}  // namespace

std::string GeneralForm(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // The shortest digits that read back as the value; when they are more than 15, the
    // value rounded to 15 significant digits. Reports write many numbers, and the shortest
    // form is much cheaper to find than a fixed precision.
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    std::string_view s(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    auto split = [](std::string_view sci, std::string& digits, int& exponent) {
        digits.clear();
        const auto e = sci.find('e');
        for (std::size_t i = 0; i < e; ++i)
            if (sci[i] >= '0' && sci[i] <= '9') digits.push_back(sci[i]);
        std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    };
    std::string digits;
    int exponent = 0;
    split(s, digits, exponent);
    // Subnormal values carry fewer significant bits than 15 digits suggest: take them at 15.
    if (digits.size() > 15 || std::fabs(value) < std::numeric_limits<double>::min()) {
        res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
        split(std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())), digits, exponent);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (value < 0) out.push_back('-');
    if (exponent < -4 || exponent >= 15) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out.push_back('0');
        out += std::to_string(a);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out.push_back('.');
            out.append(digits, intDigits);
        }
    }
    return out;
}

std::string FormatNumber(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view intPart = pattern.substr(0, hasPoint ? point : pattern.size());
    const std::string_view fracPart = hasPoint ? pattern.substr(point + 1) : std::string_view{};
    int minIntDigits = 0;
    for (char c : intPart)
        if (c == '0') ++minIntDigits;
    int decimals = 0, minDecimals = 0;
    for (char c : fracPart) {
        if (c == '#' || c == '0') ++decimals;
        if (c == '0') ++minDecimals;
    }

    if (!std::isfinite(value)) return GeneralForm(value);

    // Digits of the rounded value: integer digits and `decimals` fraction digits.
    std::string intDigits, fracDigits(static_cast<std::size_t>(decimals), '0');
    bool negative = value < 0;
    if (value != 0) {
        const Decimal d = ToDecimal(value);
        // Position of the 10^0 digit within d.digits is d.exponent; digits kept up to 10^-decimals.
        const int kept = d.exponent + 1 + decimals;
        std::string all;  // digits from 10^max(exponent,0) down to 10^-decimals
        if (kept >= 0) {
            std::string digits = d.digits;
            bool roundUp = false;
            if (kept < static_cast<int>(digits.size())) {
                roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
                digits.resize(static_cast<std::size_t>(kept));
            } else {
                digits.append(static_cast<std::size_t>(kept) - digits.size(), '0');
            }
            if (roundUp) {
                int i = static_cast<int>(digits.size()) - 1;
                for (; i >= 0; --i) {
                    if (digits[static_cast<std::size_t>(i)] == '9') {
                        digits[static_cast<std::size_t>(i)] = '0';
                    } else {
                        ++digits[static_cast<std::size_t>(i)];
                        break;
                    }
                }
                if (i < 0) digits.insert(digits.begin(), '1');
            }
            all = digits;
        }
        // `all` holds the digits down to 10^-decimals; pad on the left to at least decimals+1.
        if (static_cast<int>(all.size()) < decimals + 1)
            all.insert(0, static_cast<std::size_t>(decimals + 1) - all.size(), '0');
        intDigits = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
        fracDigits = all.substr(all.size() - static_cast<std::size_t>(decimals));
        const auto nz = intDigits.find_first_not_of('0');
        intDigits = nz == std::string::npos ? std::string{} : intDigits.substr(nz);
        if (intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos) negative = false;
    } else {
        negative = false;
    }

    while (static_cast<int>(intDigits.size()) < minIntDigits) intDigits.insert(intDigits.begin(), '0');
    while (static_cast<int>(fracDigits.size()) > minDecimals && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    out += intDigits;
    if (hasPoint) {
        out.push_back('.');
        out += fracDigits;
    }
    return out;
}

std::optional<double> ToNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return std::nullopt;

    bool negative = false;
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        ++i;
    }
    const std::size_t start = i;
    int mantissaDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        int expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars takes no '+', and an exponent sign '+' only after the 'e'.
    std::string body(s.substr(start));
    double value = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow to zero is a number; overflow is not.
        bool allZeroMantissa = true;
        for (char c : body) {
            if (c == 'e' || c == 'E') break;
            if (c >= '1' && c <= '9') allZeroMantissa = false;
        }
        const auto epos = body.find_first_of("eE");
        const bool negativeExponent = epos != std::string::npos && epos + 1 < body.size() && body[epos + 1] == '-';
        if (allZeroMantissa || negativeExponent) return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (res.ec != std::errc{} || res.ptr != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

TextLine& TextLine::Text(std::string_view text) {
    text_.append(text);
    return *this;
}

TextLine& TextLine::Number(double value) {
    text_.push_back(value < 0 ? '-' : ' ');
    std::string digits = GeneralForm(std::fabs(value));
    text_ += digits;
    text_.push_back(' ');
    return *this;
}

TextLine& TextLine::Zone() {
    const std::size_t column = text_.size();
    const std::size_t next = (column / PrintZoneWidth + 1) * PrintZoneWidth;
    text_.append(next - column, ' ');
    return *this;
}

void TextWriter::Line(std::string_view text) {
    content_.append(text);
    content_.append(LineEnd);
}

namespace {

namespace fs = std::filesystem;

// Writes `content` into `path` through `out`, which must be open; true when every byte
// reached the file.
bool WriteAll(std::ofstream& out, std::string_view content) {
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    const bool ok = static_cast<bool>(out);
    out.close();
    return ok && !out.fail();
}

// A file may be changed when its mode grants writing to someone and this process can
// open it for writing. The second test covers files of other users and read-only
// mounts; the first keeps a file that nobody may write read-only also for a process
// whose rights pass over the mode bits. Opening for appending creates nothing and
// changes nothing in an existing file.
bool MayChange(const fs::path& target, fs::perms mode) {
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((mode & anyWrite) == fs::perms::none) return false;
    std::ofstream probe(target, std::ios::binary | std::ios::app);
    return static_cast<bool>(probe);
}

// Overwrites the file itself, for a folder that takes no temporary file. The old content
// is gone once the file is opened, so a failure past that point leaves a shortened file.
std::string WriteInPlace(const fs::path& target, const std::string& path, std::string_view content) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return "The file \"" + path + "\" cannot be written.";
    if (!WriteAll(out, content))
        return "The file \"" + path + "\" could not be written completely (the disk may be full); it may be "
               "incomplete now.";
    return {};
}

}  // namespace

std::string WriteTextFile(const std::string& path, std::string_view content) {
    const fs::path target(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool exists = !ec && fs::exists(status);
    if (exists) {
        if (fs::is_directory(status)) return "The file \"" + path + "\" cannot be written: a folder has that name.";
        // A device or pipe is neither replaced nor opened (opening a pipe waits for a reader).
        if (!fs::is_regular_file(status)) return "The file \"" + path + "\" cannot be written: it is no ordinary file.";
        if (!MayChange(target, status.permissions()))
            return "The file \"" + path + "\" is read-only: it is not replaced.";
    }

    fs::path temp = target;
    temp += ".tmp~";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
        // The folder takes no new file; the file itself may still be written.
        if (exists) return WriteInPlace(target, path, content);
        return "The file \"" + path + "\" cannot be written.";
    }
    // The new file gets the mode of the one it replaces before any content is in it (a
    // private file is never readable by others in between). The open stream keeps its
    // right to write whatever the mode.
    if (exists) fs::permissions(temp, status.permissions(), fs::perm_options::replace, ec);
    if (!WriteAll(out, content)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return "The file \"" + path + "\" cannot be written: the disk may be full.";
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        // A folder may take new files yet refuse to replace this one (another user's file
        // in a shared folder); a file that may be written is then written in place.
        if (exists) return WriteInPlace(target, path, content);
        return "The file \"" + path + "\" cannot be written.";
    }
    return {};
}

bool ReadTextFile(const std::string& path, std::string& content, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "The file \"" + path + "\" cannot be opened.";
        return false;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "The file \"" + path + "\" cannot be read.";
        return false;
    }
    content = std::move(data);
    return true;
}

void FieldReader::SkipBlanks() {
    while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
}

bool FieldReader::AtLineEnd() const {
    return pos_ < data_.size() && (data_[pos_] == '\n' || data_[pos_] == '\r');
}

void FieldReader::ConsumeLineEnd() {
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
    ++line_;
}

std::optional<double> FieldReader::Number() {
    SkipBlanks();
    if (AtEnd()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !IsBlank(data_[pos_]) && data_[pos_] != ',' && !AtLineEnd()) ++pos_;
    const std::string_view field = data_.substr(start, pos_ - start);
    SkipBlanks();
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
    else if (AtLineEnd())
        ConsumeLineEnd();
    return ToNumber(field);
}

std::optional<std::string> FieldReader::Text() {
    SkipBlanks();
    if (AtEnd()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::string field(data_.substr(start, pos_ - start));
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
    else
        ConsumeLineEnd();
    return field;
}

bool FieldReader::SkipLine() {
    if (AtEnd()) return false;
    while (pos_ < data_.size() && !AtLineEnd()) ++pos_;
    ConsumeLineEnd();
    return true;
}

std::string FormatDate(const Date& date, bool commaBeforeYear) {
    static constexpr std::array<const char*, 12> Months = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const int m = date.Month >= 1 && date.Month <= 12 ? date.Month : 1;
    char day[8];
    std::snprintf(day, sizeof day, "%02d", date.Day % 100);
    std::string out = day;
    out += ' ';
    out += Months[static_cast<std::size_t>(m - 1)];
    out += commaBeforeYear ? ", " : " ";
    out += std::to_string(date.Year);
    return out;
}

}  // namespace core
