#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// |value| rounded to 15 significant digits (ties to even on the exact binary value):
// d.dddddddddddddd x 10^exponent.
struct Decimal {
    // The first is not '0'. The room after the 15th lets the writers below copy a fixed 16
    // characters from any digit on.
    char digits[32] = {};
    int exponent = 0;
};

// The powers of ten that a double holds exactly.
constexpr double ExactPowerOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int LargestExactPower = 22;

// "00", "01", ... "99".
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The two digits of v < 100.
void PutPair(char* out, unsigned v) { std::memcpy(out, DigitPairs.data() + 2 * v, 2); }

// The 15 digits of 10^14 <= v < 10^15: two halves of 7 and 8 digits, converted side by side.
void PutFifteenDigits(char* out, std::uint64_t v) {
    const auto high = static_cast<unsigned>(v / 100000000), low = static_cast<unsigned>(v % 100000000);
    out[0] = static_cast<char>('0' + high / 1000000);
    const unsigned h = high % 1000000, l1 = low / 10000, l2 = low % 10000;
    PutPair(out + 1, h / 10000);
    PutPair(out + 3, h / 100 % 100);
    PutPair(out + 5, h % 100);
    PutPair(out + 7, l1 / 100);
    PutPair(out + 9, l1 % 100);
    PutPair(out + 11, l2 / 100);
    PutPair(out + 13, l2 % 100);
}

// The 15 digits as the standard conversion gives them, for any finite a > 0.
Decimal DecimalByConversion(double a) {
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    // "d.dddddddddddddde+XX"
    Decimal d;
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, 14);
    int exponent = 0;
    for (const char* p = buf + 18; p < res.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = buf[17] == '-' ? -exponent : exponent;
    return d;
}

// The 15 digits of a finite a > 0. From 1e-8 to 1e15 they are a x 10^(14 - exponent) rounded
// to a whole number: the product p and its exact error (a fused multiply-add) tell on which
// side of a half the exact product lies, so the rounding is that of the exact value.
Decimal ToDecimal(double a) {
    if (!(a >= 1e-8 && a < 1e15)) return DecimalByConversion(a);
    // floor(log10 a), or one less: floor(e log10 2) for the binary exponent e of a (normal
    // here), with log10 2 as 78913 / 2^18.
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
    int exponent = (binaryExponent * 78913) >> 18;
    int scale = std::min(14 - exponent, LargestExactPower);
    double p = a * ExactPowerOfTen[scale];
    if (p >= 1e15) p = a * ExactPowerOfTen[--scale];
    if (p < 1e14) {
        if (scale == LargestExactPower) return DecimalByConversion(a);
        p = a * ExactPowerOfTen[++scale];
    }
    if (!(p >= 1e14 && p < 1e15)) return DecimalByConversion(a);
    const double error = std::fma(a, ExactPowerOfTen[scale], -p);  // a x 10^scale = p + error
    auto whole = static_cast<std::uint64_t>(p);
    const double fraction = p - static_cast<double>(whole);  // exact, a multiple of 2^-6
    if (fraction > 0.5 || (fraction == 0.5 && (error > 0 || (error == 0 && (whole & 1) != 0)))) ++whole;
    exponent = 14 - scale;
    if (whole == 1000000000000000ULL) {
        whole = 100000000000000ULL;
        ++exponent;
    }
    Decimal d;
    PutFifteenDigits(d.digits, whole);
    d.exponent = exponent;
    return d;
}

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* PutZeros(char* out, int count) {
    if (count <= 0) return out;
    std::memset(out, '0', static_cast<std::size_t>(count));
    return out + count;
}

// Copies `count` (at most 16) characters, writing 16.
char* Put16(char* out, const char* from, int count) {
    std::memcpy(out, from, 16);
    return out + count;
}

// The general form of a decimal, without sign; it writes up to 32 characters.
char* PutGeneralForm(char* out, const Decimal& d) {
    static constexpr char Zeros[16] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    int n = 15;
    while (n > 1 && d.digits[n - 1] == '0') --n;
    const int e = d.exponent;
    if (e < -4 || e >= 15) {
        *out++ = d.digits[0];
        if (n > 1) {
            *out++ = '.';
            out = Put16(out, d.digits + 1, n - 1);
        }
        *out++ = 'E';
        *out++ = e < 0 ? '-' : '+';
        const int magnitude = e < 0 ? -e : e;
        if (magnitude < 10) *out++ = '0';
        return std::to_chars(out, out + 3, magnitude).ptr;
    }
    if (e < 0) {
        *out++ = '0';
        *out++ = '.';
        out = Put16(out, Zeros, -e - 1);
        return Put16(out, d.digits, n);
    }
    const int intDigits = e + 1;
    if (n <= intDigits) {
        out = Put16(out, d.digits, n);
        return Put16(out, Zeros, intDigits - n);
    }
    out = Put16(out, d.digits, intDigits);
    *out++ = '.';
    return Put16(out, d.digits + intDigits, n - intDigits);
}

// A value that is the double nearest to a whole number of 10^-5, from 1e-4 to below 1e10,
// in general form: its digits are those of that whole number (fewer than 16, so they are
// also its 15-digit form).
// Reports write mostly such values (rounded to five decimals) and whole numbers. Returns
// nullptr for any other value; it writes up to 20 characters.
char* PutFiveDecimals(char* out, double a) {
    if (!(a >= 1e-4 && a < 1e10)) return nullptr;
    const auto units = static_cast<std::uint64_t>(a * 1e5 + 0.5);
    if (static_cast<double>(units) / 1e5 != a) return nullptr;
    out = std::to_chars(out, out + 16, units / 100000).ptr;
    const auto fraction = static_cast<unsigned>(units % 100000);
    if (fraction == 0) return out;
    *out++ = '.';
    out[0] = static_cast<char>('0' + fraction / 10000);
    const unsigned low = fraction % 10000;
    PutPair(out + 1, low / 100);
    PutPair(out + 3, low % 100);
    int places = 5;
    while (out[places - 1] == '0') --places;
    return out + places;
}

}  // namespace

char* WriteGeneralForm(char* out, double value) {
    if (std::isnan(value)) return Put(out, "NaN");
    if (std::isinf(value)) return Put(out, value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    if (value < 0) *out++ = '-';
    const double a = std::fabs(value);
    if (a >= 1 && a < 1e15) {
        const auto whole = static_cast<std::uint64_t>(a);
        if (static_cast<double>(whole) == a) return std::to_chars(out, out + 16, whole).ptr;
    }
    if (char* end = PutFiveDecimals(out, a)) return end;
    return PutGeneralForm(out, ToDecimal(a));
}

std::string GeneralForm(double value) {
    char buf[GeneralFormRoom];
    return std::string(buf, WriteGeneralForm(buf, value));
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

    // The value rounded to a whole number of 10^-decimals: its digits in `units`, rounded
    // half away from zero on the 15-digit form.
    char small[64];
    std::string large;
    char* units = small;
    int count = 0;
    if (value != 0) {
        const Decimal d = ToDecimal(std::fabs(value));
        const int kept = d.exponent + 1 + decimals;  // digits of d at or above 10^-decimals
        if (kept >= 0) {
            if (kept + 1 > static_cast<int>(sizeof small)) {
                large.resize(static_cast<std::size_t>(kept) + 1);
                units = large.data();
            }
            units[0] = '0';  // room for a carry
            const int fromDigits = std::min(kept, 15);
            std::memcpy(units + 1, d.digits, static_cast<std::size_t>(fromDigits));
            PutZeros(units + 1 + fromDigits, kept - fromDigits);
            count = kept + 1;
            if (kept < 15 && d.digits[kept] >= '5') {
                int i = count - 1;
                while (units[i] == '9') units[i--] = '0';
                ++units[i];
            }
        }
    }
    // Integer digits without leading zeros, and the `decimals` fraction digits.
    const int intCount = std::max(count - decimals, 0);
    int intStart = 0;
    while (intStart < intCount && units[intStart] == '0') ++intStart;
    const int intDigits = intCount - intStart;
    const int fracAvailable = count - intCount;  // the rest are leading zeros of the fraction
    auto fracDigit = [&](int i) { return i < decimals - fracAvailable ? '0' : units[intCount + i - (decimals - fracAvailable)]; };
    int fracDigits = decimals;
    while (fracDigits > minDecimals && fracDigit(fracDigits - 1) == '0') --fracDigits;
    bool nonZero = intDigits > 0;
    for (int i = 0; i < decimals && !nonZero; ++i) nonZero = fracDigit(i) != '0';

    std::string out;
    out.reserve(static_cast<std::size_t>(2 + std::max(intDigits, minIntDigits) + fracDigits));
    if (value < 0 && nonZero) out.push_back('-');
    if (intDigits < minIntDigits) out.append(static_cast<std::size_t>(minIntDigits - intDigits), '0');
    out.append(units + intStart, static_cast<std::size_t>(intDigits));
    if (hasPoint) {
        out.push_back('.');
        for (int i = 0; i < fracDigits; ++i) out.push_back(fracDigit(i));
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
    const bool hasExponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
    if (hasExponent) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        int expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // Most fields are short decimals. When their digits, read as one whole number, are exact
    // in a double (at most 2^53) and they have at most 22 decimals, the value is that number
    // divided by an exact power of ten: one correctly rounded division, which gives the
    // same double as the general conversion.
    if (!hasExponent) {
        constexpr std::uint64_t ExactLimit = std::uint64_t{1} << 53;
        std::uint64_t whole = 0;
        int significant = 0, decimals = 0;
        bool afterPoint = false;
        for (std::size_t k = start; k < s.size() && significant <= 16; ++k) {
            if (s[k] == '.') {
                afterPoint = true;
                continue;
            }
            decimals += afterPoint;
            if (whole == 0 && s[k] == '0') continue;
            ++significant;
            whole = whole * 10 + static_cast<std::uint64_t>(s[k] - '0');
        }
        if (significant <= 16 && whole <= ExactLimit && decimals <= LargestExactPower) {
            const double value = static_cast<double>(whole) / ExactPowerOfTen[decimals];
            return negative ? -value : value;
        }
    }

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

TextLine& TextLine::operator=(const TextLine& other) {
    if (this != &other) {
        size_ = 0;
        spilled_ = false;
        spill_.clear();
        Text(other.view());
    }
    return *this;
}

void TextLine::Append(const char* text, std::size_t count) {
    if (char* room = Room(count)) {
        std::memcpy(room, text, count);
        size_ += count;
        return;
    }
    if (!spilled_) {
        spill_.reserve(2 * InlineCapacity + count);
        spill_.assign(inline_, size_);
        spilled_ = true;
    }
    spill_.append(text, count);
    size_ = spill_.size();
}

TextLine& TextLine::Text(std::string_view text) {
    Append(text.data(), text.size());
    return *this;
}

TextLine& TextLine::Number(double value) {
    // Written in place where there is room, else through a buffer of its own.
    char buffer[GeneralFormRoom + 2];
    char* room = Room(GeneralFormRoom + 2);
    char* item = room != nullptr ? room : buffer;
    item[0] = value < 0 ? '-' : ' ';
    char* end = WriteGeneralForm(item + 1, std::fabs(value));
    *end++ = ' ';
    const auto count = static_cast<std::size_t>(end - item);
    if (room != nullptr)
        size_ += count;
    else
        Append(buffer, count);
    return *this;
}

TextLine& TextLine::Zone() {
    static constexpr char Blanks[] = "                ";  // 16, more than a zone
    static_assert(sizeof Blanks - 1 >= PrintZoneWidth);
    const std::size_t column = size_;
    const std::size_t count = (column / PrintZoneWidth + 1) * PrintZoneWidth - column;  // 1 to 14
    if (char* room = Room(sizeof Blanks - 1)) {
        std::memcpy(room, Blanks, sizeof Blanks - 1);
        size_ += count;
    } else {
        Append(Blanks, count);
    }
    return *this;
}

void TextWriter::Line(std::string_view text) {
    // The largest report of a frame of the program's size holds about a megabyte: room for
    // that much at once means a report is built in one buffer and never copied while it
    // grows (the memory is taken from the system only as far as the content reaches).
    constexpr std::size_t InitialCapacity = 1024 * 1024;
    const std::size_t size = content_.size() + text.size() + LineEnd.size();
    if (size > content_.capacity()) content_.reserve(std::max({size, 2 * content_.capacity(), InitialCapacity}));
    content_.append(text);
    content_.append(LineEnd);
}

namespace {

namespace fs = std::filesystem;

// An open file descriptor, closed when it goes unless Close took it first.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int Get() const { return fd_; }
    // Closes the file; false when the system reports that the last writes failed.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes `data` from the start of the file on; true when every byte reached it.
bool WriteFromStart(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file that `name` stands for: symbolic links followed to their end, a relative link
// from the folder that holds it. The end may not exist (a link to a file not yet made).
// `circular` is set when the links never end.
fs::path FollowLinks(const fs::path& name, bool& circular) {
    constexpr int MostLinks = 40;  // as many as the system follows in one name
    fs::path at = name;
    for (int hops = 0; hops <= MostLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) return at;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    circular = true;
    return at;
}

// A file may be changed when its mode grants writing to someone and this process can
// open it for writing. The second test covers files of other users and read-only
// mounts; the first keeps a file that nobody may write read-only also for a process
// whose rights pass over the mode bits. Opening for appending creates nothing and
// changes nothing in an existing file.
bool MayChange(const fs::path& target, mode_t mode) {
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    std::ofstream probe(target, std::ios::binary | std::ios::app);
    return static_cast<bool>(probe);
}

// A number of bytes rounded up to whole blocks.
std::uintmax_t WholeBlocks(std::uintmax_t bytes, std::uintmax_t block) { return (bytes + block - 1) / block * block; }

// Writes the file itself, for a folder that takes no new file (or will not let one replace
// it). The old content is kept in memory first: the new content goes over it without
// cutting the file short, so the blocks of the old content stay the file's, and a write
// that fails puts the old content back into them. A file that would grow by more than the
// disk has free is not touched.
std::string WriteInPlace(const fs::path& target, const std::string& path, std::string_view content,
                         const struct stat& old) {
    const std::string file = "The file \"" + path + "\"";
    std::string kept;
    if (!ReadTextFile(target.string(), kept).empty())
        return file + " cannot be written: the folder takes no new file, and the old file cannot be read to be "
                      "kept while it is written over. The file stays as it was.";
    if (content.size() > kept.size()) {
        const std::uintmax_t block = old.st_blksize > 0 ? static_cast<std::uintmax_t>(old.st_blksize) : 4096;
        const std::uintmax_t needed = WholeBlocks(content.size(), block) - WholeBlocks(kept.size(), block);
        std::error_code ec;
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        const fs::space_info space = fs::space(folder, ec);
        if (!ec && space.available < needed)
            return file + " is not written: the disk has " + std::to_string(space.available) +
                   " bytes free and the new content needs " + std::to_string(needed) +
                   " more. The file stays as it was.";
    }
    OpenFile out(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (!out.IsOpen()) return file + " cannot be written.";
    const bool written =
        WriteFromStart(out.Get(), content) && ::ftruncate(out.Get(), static_cast<off_t>(content.size())) == 0;
    if (written && out.Close()) return {};
    if (!out.IsOpen()) out.Reset(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    const bool restored = out.IsOpen() && WriteFromStart(out.Get(), kept) &&
                          ::ftruncate(out.Get(), static_cast<off_t>(kept.size())) == 0 && out.Close();
    if (restored) return file + " could not be written completely (the disk may be full). It was put back as it was.";
    return file + " could not be written completely (the disk may be full), and its old content could not be put "
                  "back: it may be damaged now.";
}

}  // namespace

std::string WriteTextFile(const std::string& path, std::string_view content) {
    const std::string file = "The file \"" + path + "\"";
    // A symbolic link stays as it is: the file it leads to is the one written, and the new
    // content is made beside that file.
    bool circular = false;
    const fs::path target = FollowLinks(fs::path(path), circular);
    if (circular) return file + " cannot be written: its symbolic links lead round in a circle.";
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return file + " cannot be written: a folder has that name.";
        // A device or pipe is neither replaced nor opened (opening a pipe waits for a reader).
        if (!S_ISREG(old.st_mode)) return file + " cannot be written: it is no ordinary file.";
        if (!MayChange(target, old.st_mode)) return file + " is read-only: it is not replaced.";
    }

    fs::path temp = target;
    temp += ".tmp~";
    // The new file is private until it has the owner and the mode of the one it replaces. It
    // is made anew, never opened where it stands: a name left by an earlier write that
    // failed (or put there as a link to another file) is taken away first.
    const auto makeTemp = [&] {
        return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
    };
    OpenFile out(makeTemp());
    if (!out.IsOpen() && errno == EEXIST && ::unlink(temp.c_str()) == 0) out.Reset(makeTemp());
    if (!out.IsOpen()) {
        // The folder takes no new file; the file itself may still be written.
        if (exists) return WriteInPlace(target, path, content, old);
        return file + " cannot be written.";
    }
    auto dropTemp = [&] {
        out.Close();
        std::error_code ignored;
        fs::remove(temp, ignored);
    };
    if (exists) {
        // The owner first: a change of owner clears the set-id bits that the mode then sets.
        // A process that cannot give the file its owner (another user's file in a folder it
        // may write) writes the file itself, which keeps its owner.
        struct stat made {};
        const bool sameOwner = ::fstat(out.Get(), &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
        if (!sameOwner && ::fchown(out.Get(), old.st_uid, old.st_gid) != 0) {
            dropTemp();
            return WriteInPlace(target, path, content, old);
        }
        ::fchmod(out.Get(), old.st_mode & 07777);
    }
    if (!WriteFromStart(out.Get(), content) || !out.Close()) {
        dropTemp();
        return file + " cannot be written: the disk may be full.";
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        dropTemp();
        // A folder may take new files yet refuse to replace this one (another user's file
        // in a shared folder); a file that may be written is then written in place.
        if (exists) return WriteInPlace(target, path, content, old);
        return file + " cannot be written.";
    }
    return {};
}

std::string ReadTextFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "The file \"" + path + "\" cannot be opened.";
    // One read of the whole file when its size is known, else a read to its end.
    std::string data;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0 && in) {
        data.resize(static_cast<std::size_t>(size));
        in.read(data.data(), size);
        data.resize(static_cast<std::size_t>(in.gcount()));
        if (in.eof()) in.clear(std::ios::eofbit);
        char more;
        while (in.get(more)) data += more;
    } else {
        in.clear();
        data.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    if (in.bad()) return "The file \"" + path + "\" cannot be read.";
    content = std::move(data);
    return {};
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
