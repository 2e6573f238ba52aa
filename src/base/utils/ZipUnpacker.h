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
// takes. It then has the staging folders an earlier process left behind (one
// killed during an unpack) removed, a slice a step (FolderRemovalQueue), and
// makes its own once they are gone. The entries are written there, each
// exactly the bytes it declares (an entry holding more or fewer fails the
// archive: minizip checks an entry's CRC only once its declared size has been
// read), and moved into place only when every one was written, so an archive
// that fails before its move leaves nothing behind. Each folder is made once
// and counts as a piece of work of the entry that needs it. The move too goes
// a slice a step: every place is checked first, then the files are moved,
// then the staging folder's emptied folders are removed. What is kept of the
// staged items is one name piece each and the index of its folder.
//
// Main thread only (one thread at a time): the staging folders of unpackers
// alive in this process are known, and spared by the clean-up.
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/utils/FolderRemovalQueue.h"

namespace eng {
class ZipFile;
}

class ZipUnpacker {
public:
    enum class State { Working, Succeeded, Failed };

    // Work counted, besides the bytes written, for each entry checked or
    // written, for each folder made and for each file or folder checked,
    // moved or removed, so that an archive of many small entries or deep
    // folders is spread over steps too.
    static constexpr unsigned long long kEntryCost = FolderRemovalQueue::kPieceCost;
    // The disk block an entry is counted in at least.
    static constexpr unsigned long long kDiskBlock = 4096;

    // `name` is the archive's name relative to the writable folder. No entry
    // may be, lie inside or hold one of the `reserved` names (relative to the
    // writable folder, the caller's own files) or the settings file of the
    // app (eng::UserDefault) and its temporary file. Nothing happens before
    // the first Step.
    explicit ZipUnpacker(const std::string& name, std::vector<std::string> reserved = {});
    // An unfinished unpack is abandoned: its staging folder is removed (one
    // slice at once, the rest a slice a frame by FolderRemovalQueue), and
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
    // Has every folder of that form directly in the writable folder removed,
    // except the staging folders of unpackers alive now and those queued
    // already: they are queued to FolderRemovalQueue, which removes them a
    // slice a frame with one log line each. Answers how many were queued.
    static int RemoveLeftoverStagingFolders();

private:
    // Clear waits for the leftover staging folders to go.
    enum class Phase { Check, Clear, Write, Place, Move, Discard, Ended };

    // Each phase goes on until the work done reaches `budget` or the phase is
    // over, and answers false on a failure.
    bool Check(unsigned long long budget, unsigned long long& spent);
    bool Clear(unsigned long long budget, unsigned long long& spent);
    bool MakeStaging();
    bool Write(unsigned long long budget, unsigned long long& spent);
    // Makes the folders the entry read last needs that this unpack has not
    // made yet, until the work done reaches `budget`; `done` tells whether
    // they are all there.
    bool MakeEntryFolders(unsigned long long budget, unsigned long long& spent, bool& done);
    // Checks the place in the writable folder of everything under the
    // staging folder; StartPlace begins the walk through it.
    bool StartPlace();
    bool OpenScan(uint32_t folder);
    void CloseScan();
    bool Place(unsigned long long budget, unsigned long long& spent);
    bool Move(unsigned long long budget, unsigned long long& spent);
    bool RemoveStagedFolders(unsigned long long budget, unsigned long long& spent);
    // After a failure (logged where it came): closes the archive and lets
    // Discard remove what was staged, or ends at once when nothing was.
    void StartDiscard();
    // Removes the staging folder and what it holds.
    void Discard(unsigned long long budget, unsigned long long& spent);
    void CloseArchive();
    bool Open();
    void CountOnDisk(const std::string& entry, unsigned long long size);
    bool FinishCheck();
    bool OpenEntry();
    bool FinishEntry();
    void End(bool succeeded);
    void RemoveStaging();
    // Item `i`'s path below the staging folder.
    std::string ItemPath(size_t i) const;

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
    bool mEntryFolders = false;  // the entry read last still needs folders made
    std::string mEntryName;
    unsigned long long mEntryDeclared = 0;  // the size the open entry declares
    unsigned long long mEntryWritten = 0;   // and the bytes of it written so far
    std::FILE* mOut = nullptr;
    std::vector<char> mBuffer;
    unsigned long long mDeclared = 0;
    unsigned long long mDiskBytes = 0;
    std::vector<std::string> mLastFolders;  // the folders of the entry checked last
    unsigned long long mWritten = 0;
    // The folders made under the staging folder: the index of a folder's
    // own folder (4 bytes, kTop for the staging folder) and its name, to
    // its index.
    std::unordered_map<std::string, uint32_t> mMadeFolders;
    std::string mFoldersMadeFor;  // the folders, as named, of the last entry whose folders were made
    static constexpr uint32_t kTop = UINT32_MAX;
    struct Item {
        uint32_t folder;   // the index of the folder item holding it, kTop for the staging folder
        uint32_t nameEnd;  // its name is mNames from the previous item's nameEnd to this
        bool isFolder;
    };
    std::vector<Item> mItems;  // under the staging folder, each folder's after it
    std::string mNames;        // the items' names, one after the other
    DIR* mScan = nullptr;      // the staging folder's folder being read
    uint32_t mScanFolder = kTop;  // its item
    std::string mScanPath;        // its path below the staging folder, ending with "/" (empty for the top)
    size_t mNextItem = 0;         // the item to read (in Place) or to move (in Move) next
    size_t mEmptied = 0;          // items passed in emptying the staging folder
    std::unique_ptr<FolderRemover> mDiscard;  // removes the staging folder after a failure
};
