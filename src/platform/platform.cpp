/*
 * Finds a text file by name in one directory, ignoring ASCII letter case, and hands it to a
 * viewer. ShowTextFile takes the directory from ViewerDirectory, resolves the name with
 * FindFileIgnoringCase and then tries two viewers in turn. File system queries report through
 * error codes, so an unreadable directory ends as NotFound.
 */
#include "platform/platform.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Folds A to Z by hand, independent of the locale; bytes outside ASCII must match exactly.
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsPlainName(std::string_view name) {
    // An embedded null is refused because system calls would stop reading the name there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& directory,
                                                          std::string_view fileName) {
    if (!IsPlainName(fileName)) return std::nullopt;
    const std::filesystem::path exact = directory / std::filesystem::path(std::string(fileName));
    if (IsFile(exact)) return exact;

    std::vector<std::filesystem::path> matches;
    std::error_code ec;
    // A failure part way through ends the loop, and matches gathered before it still count.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (SameIgnoringCase(name, fileName) && IsFile(it->path())) matches.push_back(it->path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified, so the smallest name makes the choice repeatable: for
    // "readme.txt", "README.TXT" wins over "Readme.txt".
    return *std::min_element(matches.begin(), matches.end(),
                             [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
}

std::filesystem::path Platform::ViewerDirectory() {
    std::error_code ec;
    auto dir = std::filesystem::current_path(ec);
    // An empty path signals failure, which ShowTextFile turns into NotFound.
    return ec ? std::filesystem::path() : dir;
}

Platform::ViewerResult Platform::ShowTextFile(std::string_view fileName) {
    const auto dir = ViewerDirectory();
    if (dir.empty()) return ViewerResult::NotFound;
    const auto found = FindFileIgnoringCase(dir, fileName);
    if (!found) return ViewerResult::NotFound;
    if (StartDesktopViewer(*found)) return ViewerResult::Shown;
    if (ShowInOwnWindow(*found)) return ViewerResult::Shown;
    return ViewerResult::CannotShow;
}

}  // namespace platform
