#pragma once
// Unpacks one zip archive of the writable folder into the writable folder, a
// bounded amount of work at a time, so that a large pack can be spread over
// frames instead of holding one up.
//
// It first checks the whole archive, a slice of entries a step, before
// anything is written: there must be no more entries than the entry limit
// (FileCommon::GetUnzipEntryLimit), every entry name must be safe
// (FileCommon::IsSafeEntryName) and must not take the form of a staging
// folder, and what the entries take on disk must add up to no more than the
// unpack limit (FileCommon::GetUnzipByteLimit) and the free space of the
// writable folder. On disk every file counts its declared size rounded up to
// whole disk blocks, one block at least, and every folder one block, so that
// an archive of many tiny entries or deep folders is counted at what it
// takes. It then removes the staging folders an earlier process left behind
// (one killed during an unpack) and makes its own. The entries are written
// there, each exactly the bytes it declares (an entry holding more or fewer
// fails the archive: minizip checks an entry's CRC only once its declared
// size has been read), and moved into place only when every one was
// written, so an archive that fails before its move leaves nothing behind.
// The move too goes a slice a step: every place is checked first, then the
// files are moved, then the staging folder's emptied folders are removed.
//
// Main thread only (one thread at a time): the staging folders of unpackers
// alive in this process are known, and spared by the clean-up.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class ZipFile;
}

class ZipUnpacker {
public:
    enum class State { Working, Succeeded, Failed };

    // Work counted, besides the bytes written, for each entry checked or
    // written and for each file or folder checked, moved or removed, so that
    // an archive of many small entries is spread over steps too.
    static constexpr unsigned long long kEntryCost = 4096;
    // The disk block an entry is counted in at least.
    static constexpr unsigned long long kDiskBlock = 4096;

    // `name` is the archive's name relative to the writable folder. No entry
    // may be, lie inside or hold one of the `reserved` names (relative to the
    // writable folder, the caller's own files) or the settings file of the
    // app (eng::UserDefault) and its temporary file. Nothing happens before
    // the first Step.
    explicit ZipUnpacker(const std::string& name, std::vector<std::string> reserved = {});
    // An unfinished unpack is abandoned: its staging folder is removed, and
    // nothing of it reaches the writable folder unless its move had begun
    // (then the files moved so far stay).
    ~ZipUnpacker();
    ZipUnpacker(const ZipUnpacker&) = delete;
    ZipUnpacker& operator=(const ZipUnpacker&) = delete;

    // Goes on with the unpack until about `budget` bytes of work are done
    // (bytes written plus kEntryCost per piece of work; a step may pass the
    // budget by one read chunk) or the unpack has ended; answers the state
    // after it. Every failure is logged once; what was staged before it is
    // then removed a slice a step too, and the state turns Failed when it is
    // gone. An ended unpacker stays as it ended.
    State Step(unsigned long long budget);
    State GetState() const { return mState; }
    // Bytes written so far, and the total the archive's entries declare.
    unsigned long long GetBytesWritten() const { return mWritten; }
    unsigned long long GetDeclaredBytes() const { return mDeclared; }
    // What the entries take on disk as counted for the limits (known once the
    // check is done).
    unsigned long long GetDiskBytes() const { return mDiskBytes; }

    // Whether `name` (one path piece) has the form of the staging folders the
    // unpacker makes: ".unpacking-" followed by six letters or digits.
    static bool IsStagingFolderName(const std::string& name);
    // Removes every folder of that form directly in the writable folder,
    // except the staging folders of unpackers alive now, with one log line
    // each; answers how many were removed.
    static int RemoveLeftoverStagingFolders();

private:
    enum class Phase { Check, Write, Place, Move, Discard, Ended };

    // Each phase goes on until the work done reaches `budget` or the phase is
    // over, and answers false on a failure.
    bool Check(unsigned long long budget, unsigned long long& spent);
    bool Write(unsigned long long budget, unsigned long long& spent);
    // Checks the place in the writable folder of everything under the
    // staging folder; StartPlace begins the walk through it.
    bool StartPlace();
    bool Place(unsigned long long budget, unsigned long long& spent);
    bool Move(unsigned long long budget, unsigned long long& spent);
    bool RemoveStaged(unsigned long long budget, unsigned long long& spent, bool foldersOnly);
    // After a failure (logged where it came): closes the archive and lets
    // Discard remove what was staged, or ends at once when nothing was.
    void StartDiscard();
    // Walks the staging folder, then removes what it holds, deepest first.
    void Discard(unsigned long long budget, unsigned long long& spent);
    void CloseArchive();
    bool Open();
    void CountOnDisk(const std::string& entry, unsigned long long size);
    bool FinishCheck();
    bool OpenNextEntry(unsigned long long& spent);
    bool FinishEntry();
    void End(bool succeeded);
    void RemoveStaging();

    std::string mName;
    std::vector<std::vector<std::string>> mReserved;  // the reserved names, as their pieces
    std::string mFolder;   // the writable folder, ending with "/"
    std::string mStaging;  // ending with "/"; empty while there is none
    std::unique_ptr<eng::ZipFile> mZip;
    Phase mPhase = Phase::Check;
    State mState = State::Working;
    unsigned long mEntries = 0;
    unsigned long mNextEntry = 0;  // index of the entry to open next
    bool mEntryOpen = false;
    std::string mEntryName;
    unsigned long long mEntryDeclared = 0;  // the size the open entry declares
    unsigned long long mEntryWritten = 0;   // and the bytes of it written so far
    std::FILE* mOut = nullptr;
    std::vector<char> mBuffer;
    unsigned long long mDeclared = 0;
    unsigned long long mDiskBytes = 0;
    std::vector<std::string> mLastFolders;  // the folders of the entry checked last
    unsigned long long mWritten = 0;
    std::filesystem::recursive_directory_iterator mWalk;  // through the staging folder
    struct Item {
        std::filesystem::path rel;  // below the staging folder
        bool folder;
    };
    std::vector<Item> mItems;  // under the staging folder, in walk order
    size_t mNextItem = 0;      // the item to move next
    size_t mEmptied = 0;       // items passed in emptying the staging folder
};
