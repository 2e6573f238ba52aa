// The headless program with --update-url against a real update server: the
// update stage runs before the login screen and prints each tip and rate.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "HeadlessProgram.h"
#include "engine/testing/TempFolders.h"
#include "engine/testing/ZipBuilder.h"
#include "peer/HttpServerPeer.h"

namespace {

using headlesstest::contains;
using headlesstest::run;

// Each test gets its own update server and fresh folders, so the program starts with no
// versions.db and no files from an earlier update.
class HeadlessUpdateTest : public ::testing::Test {
protected:
    // Runs the program against the server's list; checks that the update
    // stage came first and the login screen after it. Answers the output.
    std::string runUpdate() {
        int status = -1;
        const std::string out =
            run("--writable " + folders.writable() + " --update-url " + server.url("/index.php"), status);
        // This is the raw wait status; 0 means the program exited by itself with code 0, as a
        // signal would make it nonzero.
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(contains(out, "frame 1: stage 0 -> 12 (update res)"));
        EXPECT_TRUE(contains(out, "frame 1: screen opened LoadingLayer"));
        EXPECT_TRUE(contains(out, "[INFO] update: status 3, Checking for updates... (rate 0.00)"));
        EXPECT_TRUE(contains(out, "stage 12 -> 1 (login)"));
        EXPECT_TRUE(contains(out, "screen opened cvLoginLayer"));
        return out;
    }
    // The marker sets a file that was not written apart from an empty one.
    std::string written(const std::string& name) const {
        std::string text;
        return eng::testing::TempFolders::readFile(folders.writable() + name, text) ? text : "(missing)";
    }

    testpeer::HttpServerPeer server;
    eng::testing::TempFolders folders;
};

// Two packs of listed sizes 100 and 300 show how the rate is weighted: it is the finished share of
// the 400 in total, whatever the real zip sizes are. After a.zip it is 100 / 400 = 0.25, after
// b.zip 400 / 400 = 1.00.
TEST_F(HeadlessUpdateTest, TheUpdateRunsAgainstTheServerBeforeTheLoginScreen) {
    server.serve("/index.php", {200, "<list downUrl=\"" + server.url("/packs") + "\">"
                                     "<zipInfo size=\"100\" version=\"3\" stageId=\"2\" path=\"a.zip\"/>"
                                     "<zipInfo size=\"300\" version=\"1\" stageId=\"5\" path=\"b.zip\"/></list>"});
    server.serve("/packs/a.zip", {200, eng::testing::buildZip({{"data/new.txt", "new"}})});
    server.serve("/packs/b.zip", {200, eng::testing::buildZip({{"img/new.png", "png"}})});
    const std::string out = runUpdate();
    // Adds the program's output to failures from here on; those inside runUpdate are reported
    // without it.
    SCOPED_TRACE(out);
    EXPECT_TRUE(contains(out, "[INFO] update: status 3, Downloading a.zip (rate 0.00)"));
    EXPECT_TRUE(contains(out, "[INFO] update: status 4, Unpacking the update... (rate 0.25)"));
    EXPECT_TRUE(contains(out, "[INFO] update: status 3, Downloading b.zip (rate 0.25)"));
    EXPECT_TRUE(contains(out, "[INFO] update: status 4, Unpacking the update... (rate 1.00)"));
    EXPECT_TRUE(contains(out, "[INFO] update: status 5, Update complete. (rate 1.00)"));
    EXPECT_FALSE(contains(out, "[ERROR]"));
    // A missing first text would give npos, the largest value, and fail here; runUpdate has
    // already checked that the second is present.
    EXPECT_LT(out.find("Update complete."), out.find("stage 12 -> 1 (login)"));

    // One request for the list and one for each pack. It is an ASSERT because the next line
    // indexes the first request.
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.requests()[0].target, "/index.php?isTest=true&versionInfo=1:0");
    EXPECT_EQ(written("data/new.txt"), "new");
    EXPECT_EQ(written("img/new.png"), "png");
    // The file holds stage and version pairs: the 1:0 sent in the request stays in front, then 2:3
    // from a.zip and 5:1 from b.zip.
    EXPECT_EQ(written("versions.db"), "1:0:2:3:5:1");
}

// A failed list download must not lock the player out: the exit status is still 0, and no version
// is recorded that a later run would take as installed.
TEST_F(HeadlessUpdateTest, AFailedUpdateStillEndsOnTheLoginScreen) {
    // Nothing served: the list answers 404.
    const std::string out = runUpdate();
    SCOPED_TRACE(out);
    EXPECT_TRUE(contains(out, "[WARN] update: status 6, Download failed: HTTP status 404 (rate 0.00)"));
    EXPECT_EQ(written("versions.db"), "(missing)");
}

// A server that lists a pack and never sends it: the run ends inside the
// update, before the login screen, and says so.
TEST_F(HeadlessUpdateTest, ARunThatNeverReachesTheLoginScreenFailsWithOneLineSayingWhy) {
    server.serve("/index.php", {200, "<list downUrl=\"" + server.url("/packs") + "\">"
                                     "<zipInfo size=\"100\" version=\"3\" stageId=\"2\" path=\"a.zip\"/></list>"});
    // The 60 second delay outlasts the 90 frames the program is given, so the download is still
    // open when the frames run out.
    server.serve("/packs/a.zip", {200, "never", std::chrono::milliseconds(60000)});
    int status = -1;
    const std::string out =
        run("--writable " + folders.writable() + " --update-url " + server.url("/index.php") + " --frames 90", status);
    SCOPED_TRACE(out);
    // WEXITSTATUS has a meaning only for a process that exited by itself, so this is checked
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(contains(out, "[INFO] update: status 3, Downloading a.zip (rate 0.00)"));
    EXPECT_TRUE(contains(out, "frames run: 90"));
    EXPECT_TRUE(contains(out, "headless: the login screen was not reached in 90 frames (still in stage 12, update res)\n"));
    EXPECT_FALSE(contains(out, "screen opened cvLoginLayer"));
}

}  // namespace
