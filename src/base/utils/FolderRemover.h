#pragma once
// Removes one folder and everything under it a bounded amount of work at a
// time, so that a folder of many files does not hold a frame up.
//
// It walks the folder depth first, removing each file as it meets it, by its
// name in its open folder, and each folder once the walk has left it; a link
// is removed as a link, never followed. It holds one open folder at a time
// and the path of the folder it is in, never a list of what the folder
// holds. Main thread only (one thread at a time).
#include <dirent.h>

#include <cstddef>
#include <string>
#include <vector>

class FolderRemover {
public:
    enum class State { Working, Removed, Failed };

    // `folder` is a full path, with or without a final "/". Nothing happens
    // before the first Step.
    explicit FolderRemover(std::string folder);
    ~FolderRemover();
    FolderRemover(FolderRemover&& other) noexcept;
    FolderRemover& operator=(FolderRemover&& other) noexcept;
    FolderRemover(const FolderRemover&) = delete;
    FolderRemover& operator=(const FolderRemover&) = delete;

    // Goes on until `spent` reaches `budget`, adding `cost` for each file
    // removed, each folder entered and each folder removed; answers the state
    // after it. A folder that is not there (any more) counts as removed; the
    // first error ends the removal as Failed, what was not removed yet stays.
    State Step(unsigned long long budget, unsigned long long& spent, unsigned long long cost);
    State GetState() const { return mState; }
    // The folder, without a final "/".
    const std::string& GetFolder() const { return mFolder; }
    // What failed, once the state is Failed.
    const std::string& GetError() const { return mError; }

private:
    bool Start();
    // Opens the folder the walk is in (mPath); false, with the state set,
    // when it cannot be.
    bool OpenCurrent();
    // The walk has read the whole of the folder it is in: removes it and
    // goes back to the folder holding it.
    void LeaveCurrent();
    void Close();
    void Fail(const std::string& path, const char* what, int error);

    std::string mFolder;
    State mState = State::Working;
    bool mStarted = false;
    std::string mPath;            // the folder the walk is in
    std::vector<size_t> mHolders;  // the lengths of mPath's folders that hold it, outermost first
    DIR* mDir = nullptr;          // mPath, open
    std::string mError;
};
