#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/testing/LogCapture.h"

namespace {

// Each way a build names a source file to the compiler gives the same name.
TEST(LogTest, SourceNamesAreThePathInsideTheRepository) {
    struct Case {
        const char* file;
        const char* source;
        const char* binary;
        std::string name;
    } cases[] = {
        // the absolute path a plain build passes
        {"/work/repo/src/base/x.cpp", "/work/repo", "/work/repo/build", "src/base/x.cpp"},
        {"/work/repo/src/base/x.cpp", "/work/repo/", "/work/repo/build/", "src/base/x.cpp"},
        // already stripped by the compiler's prefix map
        {"src/base/x.cpp", "/work/repo", "/work/repo/build", "src/base/x.cpp"},
        {"./src/base/x.cpp", "/work/repo", "/work/repo/build", "src/base/x.cpp"},
        // relative to the build folder inside the repository (a shared compiler cache)
        {"../../../src/base/x.cpp", "/work/repo", "/work/repo/build", "src/base/x.cpp"},
        {"../../src/ui/kxCcbControl.h", "/work/repo", "/work/repo/build", "src/ui/kxCcbControl.h"},
        {"../src/base/x.cpp", "/work/repo", "/work/repo", "src/base/x.cpp"},
        // relative to a build folder beside the repository
        {"../../../wt/house/src/base/x.cpp", "/work/wt/house", "/work/build-house", "src/base/x.cpp"},
        {"../../repo/tests/engine/LogTest.cpp", "/work/repo", "/work/out/plain", "tests/engine/LogTest.cpp"},
        // a repository whose own folder is called src
        {"../../src/base/x.cpp", "/home/me/src", "/home/me/src/build", "src/base/x.cpp"},
        {"../../../src/src/base/x.cpp", "/home/me/src", "/home/me/out", "src/base/x.cpp"},
        // outside the repository: kept as it is
        {"/usr/include/c++/12/bits/x.h", "/work/repo", "/work/repo/build", "/usr/include/c++/12/bits/x.h"},
        {"/work/repository/src/x.cpp", "/work/repo", "/work/repo/build", "/work/repository/src/x.cpp"},
        {"../../elsewhere/x.cpp", "/work/wt/house", "/work/build", "../../elsewhere/x.cpp"},
        {"x.cpp", "/work/repo", "/work/repo/build", "x.cpp"},
        // outside, relative to a build folder inside the repository: it climbs
        // further than out of the build and down to its own folder
        {"../../../../other/x.cpp", "/work/repo", "/work/repo/build", "../../../../other/x.cpp"},
        {"../../x.cpp", "/work/repo", "/work/repo/build", "../../x.cpp"},
        {"../../other/x.cpp", "/work/repo", "/work/repo", "../../other/x.cpp"},
        {"../../../../../other/x.cpp", "/work/repo", "/work/repo/out/plain", "../../../../../other/x.cpp"},
        // this repository, which holds the header that climbs as far (included
        // from a file of a deeper folder) and no other/x.cpp
        {"../../../../src/ui/kxCcbControl.h", GAME_SOURCE_DIR, GAME_SOURCE_DIR "/build", "src/ui/kxCcbControl.h"},
        {"../../../../other/x.cpp", GAME_SOURCE_DIR, GAME_SOURCE_DIR "/build", "../../../../other/x.cpp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::sourceName(c.file, c.source, c.binary), c.name) << c.file << " in " << c.source;
    }
    EXPECT_STREQ(eng::sourceName(nullptr), "?");
}

// This build's own names: the test's file, the engine's assertion record and
// an absolute path under this repository.
TEST(LogTest, ThisBuildNamesItsSourcesInsideTheRepository) {
    EXPECT_STREQ(eng::sourceName(__FILE__), "tests/engine/LogTest.cpp");
    EXPECT_STREQ(eng::sourceName(GAME_SOURCE_DIR "/src/engine/Log.cpp"), "src/engine/Log.cpp");

    eng::testing::LogCapture log;
    const int line = __LINE__ + 1;
    ENG_ASSERT_LOG("a member of the wrong kind");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "[ASSERT] a member of the wrong kind (tests/engine/LogTest.cpp:" + std::to_string(line) +
                                  " TestBody)");
}

}  // namespace
