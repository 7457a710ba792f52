/*
 * Whole-file helpers, and a folder on disk tied to an object's lifetime. The constructor creates
 * the folder and stores its path, which the queries then look under, and the destructor deletes it
 * unless keep_ is set. A file system error throws only from the constructor.
 */
#include "support/scratch.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Flushing hands each block to the system, so a full disk puts the stream in a failed state and
// the next write ends the loop.
void FillDisk(const fs::path& file) {
    std::ofstream filler(file, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
}

ScratchDir::ScratchDir(std::string_view prefix, const fs::path& parent) {
    const fs::path base = parent.empty() ? fs::temp_directory_path() : parent;
    const std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = name.data();
}

ScratchDir::~ScratchDir() {
    if (keep_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (!ec) return;
    // A test may have taken the write permission from a folder in it: give it back and try
    // again.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    // A folder is visited before its contents, so it regains its permissions before increment
    // descends into it.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code ignored;
        // Both is_directory and permissions follow links; skipping symlinks keeps targets outside
        // the folder unchanged.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ec);
}

bool ScratchDir::Has(std::string_view name) const {
    std::error_code ec;
    return fs::exists(path_ / name, ec);
}

bool ScratchDir::Empty() const {
    // On an error is_empty gives false, so a missing folder does not count as empty.
    std::error_code ec;
    return fs::is_empty(path_, ec);
}

std::string ScratchDir::Read(std::string_view name) const { return ReadFile(path_ / name); }

}  // namespace testsupport
