/*
 * Deletes a folder and all it holds in slices, depth first, without recursion. Step reads the open
 * folder entry by entry, removes files and links at once, and goes down into folders; when one is
 * read to its end, LeaveCurrent removes it and reopens its holder. The current path, the stack of
 * holder path lengths and the one open handle carry the position from one call to the next.
 * Removed and Failed are final.
 */
#include "base/utils/FolderRemover.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// Stops at the largest value instead of wrapping, as a wrapped sum would look like unspent budget.
unsigned long long SaturatingSum(unsigned long long a, unsigned long long b) {
    return a > ULLONG_MAX - b ? ULLONG_MAX : a + b;
}

// With these flags the open fails on a link in the last part of the path instead of following it.
constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

// "/w/tmp//" becomes "/w/tmp", while "/" stays. A final slash would make the system follow a link
// at that path.
FolderRemover::FolderRemover(std::string folder) : mFolder(std::move(folder)) {
    while (mFolder.size() > 1 && mFolder.back() == '/') mFolder.pop_back();
}

FolderRemover::~FolderRemover() { Close(); }

// The handle is taken out of the source, so that only one of the two objects closes it.
FolderRemover::FolderRemover(FolderRemover&& other) noexcept
    : mFolder(std::move(other.mFolder)),
      mState(other.mState),
      mStarted(other.mStarted),
      mPath(std::move(other.mPath)),
      mHolders(std::move(other.mHolders)),
      mDir(std::exchange(other.mDir, nullptr)),
      mError(std::move(other.mError)) {}

FolderRemover& FolderRemover::operator=(FolderRemover&& other) noexcept {
    if (this != &other) {
        Close();
        mFolder = std::move(other.mFolder);
        mState = other.mState;
        mStarted = other.mStarted;
        mPath = std::move(other.mPath);
        mHolders = std::move(other.mHolders);
        mDir = std::exchange(other.mDir, nullptr);
        mError = std::move(other.mError);
    }
    return *this;
}

void FolderRemover::Close() {
    if (mDir) ::closedir(mDir);
    mDir = nullptr;
}

// The error number is passed in by value because later calls, the close among them, may change
// errno.
void FolderRemover::Fail(const std::string& path, const char* what, int error) {
    mError = path + " " + what + ": " + std::strerror(error);
    mState = State::Failed;
    Close();
    mHolders.clear();
}

bool FolderRemover::Start() {
    mStarted = true;
    struct stat st{};
    // Looks at the path itself, so a link to a folder is refused as not being one. A path that
    // does not exist counts as removed.
    if (::lstat(mFolder.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            mState = State::Removed;
        } else {
            Fail(mFolder, "cannot be read", errno);
        }
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        mError = mFolder + " is not a folder";
        mState = State::Failed;
        return false;
    }
    mPath = mFolder;
    return true;
}

bool FolderRemover::OpenCurrent() {
    const int fd = ::open(mPath.c_str(), kOpenFolder);
    if (fd >= 0) mDir = ::fdopendir(fd);
    if (mDir) return true;
    // Saved before the close below can overwrite it.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    // Only the outermost folder may be missing; an inner one that vanished while being worked on
    // is a failure.
    if (error == ENOENT && mHolders.empty()) {
        mState = State::Removed;  // gone already
    } else {
        Fail(mPath, "cannot be read", error);
    }
    return false;
}

void FolderRemover::LeaveCurrent() {
    Close();
    if (mHolders.empty()) {
        if (::rmdir(mFolder.c_str()) != 0 && errno != ENOENT) {
            Fail(mFolder, "cannot be removed", errno);
        } else {
            mState = State::Removed;
        }
        return;
    }
    // Its name, then the folder holding it, which is read on from its start:
    // what it held before this folder is gone already.
    const std::string name = mPath.substr(mHolders.back() + 1);
    // Undoes one descent: with "/w/tmp/a" and 6 on the stack, the name is "a" and the path becomes
    // "/w/tmp". The name must be taken before the path is cut.
    mPath.resize(mHolders.back());
    mHolders.pop_back();
    if (!OpenCurrent()) return;
    // The holder's handle stays open after this, and Step reads on from it.
    if (::unlinkat(::dirfd(mDir), name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        Fail(mPath + "/" + name, "cannot be removed", errno);
    }
}

FolderRemover::State FolderRemover::Step(unsigned long long budget, unsigned long long& spent,
                                         unsigned long long cost) {
    if (mState != State::Working) return mState;
    if (!mStarted && !Start()) return mState;
    while (spent < budget && mState == State::Working) {
        if (!mDir) {
            // A folder with two files costs four pieces: opening it, each file, and removing it.
            // At 4096 a piece that is 16384, so a budget of 8192 stops after the first file.
            spent = SaturatingSum(spent, cost);
            if (!OpenCurrent()) break;
        }
        // A null entry means either the end or an error, and only errno tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(mDir);
        if (!entry) {
            if (errno != 0) {
                Fail(mPath, "cannot be read", errno);
                break;
            }
            spent = SaturatingSum(spent, cost);
            LeaveCurrent();
            continue;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        spent = SaturatingSum(spent, cost);
        const int fd = ::dirfd(mDir);
        bool folder = entry->d_type == DT_DIR;
        // Some file systems do not report the type, so the entry itself is asked, again without
        // following a link.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st{};
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT) continue;
                Fail(mPath + "/" + name, "cannot be read", errno);
                break;
            }
            folder = S_ISDIR(st.st_mode);
        }
        if (!folder) {
            // A file, or a link: removed itself, never what it leads to.
            if (::unlinkat(fd, name, 0) != 0 && errno != ENOENT) Fail(mPath + "/" + name, "cannot be removed", errno);
            continue;
        }
        // Into the folder: it is read before it is removed.
        const int inner = ::openat(fd, name, kOpenFolder);
        DIR* dir = inner >= 0 ? ::fdopendir(inner) : nullptr;
        if (!dir) {
            const int error = errno;
            if (inner >= 0) ::close(inner);
            Fail(mPath + "/" + name, "cannot be read", error);
            break;
        }
        // The length before the name is added is what LeaveCurrent later cuts back to.
        mHolders.push_back(mPath.size());
        mPath += '/';
        mPath += name;
        // Must come after the name was added to the path, because the name lies in memory that
        // belongs to the handle closed here.
        Close();
        mDir = dir;
    }
    return mState;
}
