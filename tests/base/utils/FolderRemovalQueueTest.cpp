// The removal queue: each folder queued once, and every queued folder removed
// a slice a frame, whoever of the frame and a waiting caller takes the turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/utils/FolderRemovalQueue.h"
#include "base/utils/FolderRemover.h"
#include "base/utils/ZipUnpacker.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

namespace fs = std::filesystem;

class FolderRemovalQueueTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }

    // A folder of `files` files directly in the writable folder; its full path.
    std::string leave(const std::string& name, int files) const {
        for (int i = 0; i < files; ++i) folders.writeWritable(name + "/f" + std::to_string(i), "x");
        return folders.writable() + name;
    }
    // What is left of the folders: each of them and everything under it.
    static size_t left(const std::vector<std::string>& paths) {
        size_t n = 0;
        for (const std::string& path : paths) {
            if (!fs::exists(fs::symlink_status(path))) continue;
            ++n;
            for (auto it = fs::recursive_directory_iterator(path); it != fs::recursive_directory_iterator(); ++it) ++n;
        }
        return n;
    }

    eng::testing::TempFolders folders;
};

// Queued again, by the same path or with a final "/", or found again by the
// unpacker's clean-up, a folder is removed once, counted once and logged once.
TEST_F(FolderRemovalQueueTest, AFolderQueuedTwiceIsRemovedCountedAndLoggedOnce) {
    const std::string leftover = leave(".unpacking-Tw1ce0", 10);
    eng::testing::LogCapture log;
    EXPECT_EQ(ZipUnpacker::RemoveLeftoverStagingFolders(), 1);
    EXPECT_EQ(ZipUnpacker::RemoveLeftoverStagingFolders(), 0);
    EXPECT_TRUE(FolderRemovalQueue::Contains(leftover));
    EXPECT_FALSE(FolderRemovalQueue::Add(FolderRemover(leftover), "the same folder again"));
    EXPECT_FALSE(FolderRemovalQueue::Add(FolderRemover(leftover + "/"), "the same folder with a final slash"));
    eng::testing::stepFrames(3);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_FALSE(FolderRemovalQueue::Contains(leftover));
    EXPECT_EQ(log.count("removed "), 1u);
    EXPECT_EQ(log.count("[INFO] removed the staging folder " + leftover + " left by an earlier unpack"), 1u);
    EXPECT_EQ(log.count("cannot be removed"), 0u);
}

// Five folders of 120 files, more than two slices of work, go within a few
// frames and no frame removes more than a slice, whoever takes the turns: a
// caller stepping the queue in every frame; one stepping it in the first two
// frames and then leaving it to the frames; the frames alone; a caller alone,
// where no frames run; the frames first, then a caller alone.
TEST_F(FolderRemovalQueueTest, EveryQueuedFolderGoesASliceAFrameWhoeverStepsIt) {
    constexpr int kAlways = 1000;
    struct Case {
        const char* what;
        int callerFrom;   // the caller steps the queue from this frame on
        int callerUntil;  // and before this one
        int framesUntil;  // the frames before this one run
    };
    const std::vector<Case> cases = {
        {"a caller every frame", 0, kAlways, kAlways},
        {"a caller in the first two frames", 0, 2, kAlways},
        {"the frames alone", 0, 0, kAlways},
        {"a caller alone", 0, kAlways, 0},
        {"the frames first, then a caller alone", 2, kAlways, 2},
    };
    const size_t perSlice = FolderRemovalQueue::kWorkPerFrame / FolderRemovalQueue::kPieceCost;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> paths;
        for (int i = 0; i < 5; ++i) paths.push_back(leave("queued" + std::to_string(i), 120));
        const size_t all = left(paths);
        ASSERT_EQ(all, 5u * 121u);
        ASSERT_GT(all, 2 * perSlice);
        eng::testing::LogCapture log;
        for (const std::string& path : paths) ASSERT_TRUE(FolderRemovalQueue::Add(FolderRemover(path), path));
        int frames = 0;
        for (size_t before = all; before > 0; ++frames) {
            ASSERT_LT(frames, 20) << left(paths) << " left";
            if (frames >= c.callerFrom && frames < c.callerUntil) {
                unsigned long long spent = 0;
                FolderRemovalQueue::Step(FolderRemovalQueue::kWorkPerFrame, spent);
            }
            if (frames < c.framesUntil) eng::testing::stepFrames(1);
            const size_t now = left(paths);
            EXPECT_LE(before - now, perSlice) << "frame " << frames;
            before = now;
        }
        EXPECT_GE(frames, 3);
        for (const std::string& path : paths) {
            EXPECT_FALSE(FolderRemovalQueue::Contains(path));
            EXPECT_EQ(log.count("[INFO] removed " + path), 1u);
        }
        // Gone from the queue too: one more frame removes nothing and logs nothing.
        eng::testing::stepFrames(1);
        EXPECT_EQ(log.count("removed "), paths.size());
    }
}

}  // namespace
