/*
 * Checks how the data directory is chosen from its possible sources and how it is then created,
 * including the failure when a regular file is in the way.
 */
#include "engine/platform/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/engine/log_capture.h"
#include "tests/engine/temp_dir.h"

namespace engine {
namespace {
using testing_support::TempDir;

TEST(DataDir, ResolvesInOrderOfPrecedence) {
    struct Case {
        DataDirSources sources;
        std::filesystem::path expected;
    };
    // A relative path is taken from the first source but skipped in the third, which falls through
    // to the home directory.
    const Case cases[] = {
        {{"/cmd", "/env", "/xdg", "/home/u"}, "/cmd"},
        {{"", "/env", "/xdg", "/home/u"}, "/env"},
        {{std::nullopt, "/env", "/xdg", "/home/u"}, "/env"},
        {{std::nullopt, "", "/xdg", "/home/u"}, "/xdg/quarnix"},
        {{std::nullopt, std::nullopt, "relative/xdg", "/home/u"}, "/home/u/.local/share/quarnix"},
        {{std::nullopt, std::nullopt, std::nullopt, "/home/u"}, "/home/u/.local/share/quarnix"},
        {{"relative/dir", std::nullopt, std::nullopt, "/home/u"}, "relative/dir"},
        {{}, "quarnix-data"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveDataDir(c.sources), c.expected);
}

TEST(DataDir, CreatesMissingDirectoriesForTheOwnerOnly) {
    TempDir temp;
    const auto dir = temp.Path() / "share" / "quarnix";
    ASSERT_TRUE(EnsureDirectory(dir));
    // Both levels were missing, so the parent must get the private mode too, not just the last
    // directory.
    for (const auto& made : {temp.Path() / "share", dir}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(EnsureDirectory(dir));  // existing is fine

    // Capturing starts after the successful calls, so the single line counted below belongs to the
    // failure.
    testing_support::LogCapture log;
    std::ofstream(temp.Path() / "file") << "x";
    // A path cannot continue below a regular file, so creation has to fail.
    EXPECT_FALSE(EnsureDirectory(temp.Path() / "file" / "quarnix"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
