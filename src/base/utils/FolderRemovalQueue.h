#pragma once
// Folders removed a slice a frame (FolderRemover), in the order they came:
// while any is queued, each frame of the engine removes up to kWorkPerFrame of
// work of them, so that no frame waits for a folder of many files. A log line
// says when each is gone, or why it could not be removed.
//
// Whoever must wait for them to go (an unpack before it makes its own
// staging folder) steps them too, within its own budget, so that it also
// gets on where no frames run. The frame and such a caller take turns: a
// frame after a caller's slice removes nothing, and a caller's call after a
// frame's slice removes nothing either, so that one frame removes one slice.
//
// Main thread only. The queue lives with the engine's scheduler: when the
// director is reset, what is still queued is dropped (and stays on disk).
#include <string>

#include "base/utils/FolderRemover.h"

class FolderRemovalQueue {
public:
    // Work counted for each file or folder removed or entered.
    static constexpr unsigned long long kPieceCost = 4096;
    // Work a frame: 256 pieces.
    static constexpr unsigned long long kWorkPerFrame = 256 * kPieceCost;

    // Queues the removal of `remover`'s folder, named `what` in its log lines
    // ("the staging folder ... left by an earlier unpack"); a folder already
    // queued is not queued again. Answers whether it was queued.
    static bool Add(FolderRemover remover, const std::string& what);
    // Whether `folder` (a full path without a final "/") is queued.
    static bool Contains(const std::string& folder);
    // Removes queued folders until `spent` reaches `budget`, unless the
    // frame removed a slice since the last call (then `spent` becomes
    // `budget`, nothing is removed); answers whether none is left.
    static bool Step(unsigned long long budget, unsigned long long& spent);
};
