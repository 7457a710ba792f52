#include "support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Two folders asked for with the same prefix at once are two folders, each empty and under
// the temporary directory; both go with what they hold, a folder whose write permission a
// test took away included.
TEST(ScratchDir, EachIsNewAndGoesWithAllItHolds) {
    fs::path first, second;
    {
        const testsupport::ScratchDir a("ostravelin-scratch"), b("ostravelin-scratch");
        first = a.path(), second = b.path();
        EXPECT_NE(first, second);
        EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(a.Empty());
        fs::create_directories(a / "sub" / "deeper");
        std::ofstream(a / "sub" / "deeper" / "report.txt", std::ios::binary) << "x\r\n";
        fs::permissions(a / "sub", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        EXPECT_TRUE(a.Has("sub/deeper/report.txt"));
        EXPECT_EQ(a.Read("sub/deeper/report.txt"), "x\r\n");
        EXPECT_EQ(a.Read("absent.txt"), "");
        EXPECT_FALSE(a.Empty());
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

// A kept folder stays; a folder that cannot be made is an error, not an empty path.
TEST(ScratchDir, KeptFolderStaysAndAMissingParentThrows) {
    const testsupport::ScratchDir parent;
    fs::path kept;
    {
        testsupport::ScratchDir dir("kept", parent.path());
        kept = dir.path();
        dir.Keep();
    }
    EXPECT_EQ(kept.parent_path(), parent.path());
    EXPECT_TRUE(fs::is_directory(kept));
    EXPECT_THROW(testsupport::ScratchDir("x", parent / "no" / "such"), std::system_error);
}

}  // namespace
