// Scratch folders for tests and fuzz targets that write files, and the reading and writing
// of a whole file in them.
//
// Every folder is made by mkdtemp under the temporary directory, so no other test, test
// process or user running the same test at the same time can be handed the same one, and it
// is removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// The bytes of `file`; "" when there is none.
std::string ReadFile(const std::filesystem::path& file);
// Makes `file` hold `bytes`, as they are.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Writes `file` 4 KB at a time until the file system that holds it takes no more.
void FillDisk(const std::filesystem::path& file);

class ScratchDir {
public:
    // A new, empty folder "<prefix>-XXXXXX" in `parent` (the temporary directory when
    // empty). Throws std::system_error when it cannot be made.
    explicit ScratchDir(std::string_view prefix = "ostravelin-test", const std::filesystem::path& parent = {});
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // The path of `name` in the folder, as a string.
    std::string File(std::string_view name) const { return (path_ / name).string(); }
    bool Has(std::string_view name) const;
    bool Empty() const;
    // The bytes of the file `name` in the folder; "" when there is none.
    std::string Read(std::string_view name) const;

    // Leaves the folder and what it holds in place at the end (to look at the files).
    void Keep() { keep_ = true; }

private:
    std::filesystem::path path_;
    bool keep_ = false;
};

}  // namespace testsupport
