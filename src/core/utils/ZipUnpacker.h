#pragma once
// Unpacks one zip archive of the writable folder into the writable folder, a
// bounded amount of work at a time, so that a large pack can be spread over
// frames instead of holding one up.
//
// The first step checks the whole archive before anything is written: every
// entry name must be safe (FileCommon::IsSafeEntryName) and must not take the
// form of a staging folder, and the sizes the entries declare must add up to
// no more than the unpack limit (FileCommon::GetUnzipByteLimit) and the free
// space of the writable folder. It then removes the staging folders an earlier
// process left behind (one killed during an unpack) and makes its own. The
// entries are written there, never more bytes than they declared, and moved
// into place only when every one was written, so an archive that fails
// leaves nothing behind.
//
// Main thread only (one thread at a time): the staging folders of unpackers
// alive in this process are known, and spared by the clean-up.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class ZipFile;
}

class ZipUnpacker {
public:
    enum class State { Working, Succeeded, Failed };

    // Work counted for each entry besides its bytes, so that an archive of
    // many empty entries is spread over steps too.
    static constexpr unsigned long long kEntryCost = 4096;

    // `name` is the archive's name relative to the writable folder. Nothing
    // happens before the first Step.
    explicit ZipUnpacker(const std::string& name);
    // An unfinished unpack is abandoned: its staging folder is removed and
    // nothing of it reaches the writable folder.
    ~ZipUnpacker();
    ZipUnpacker(const ZipUnpacker&) = delete;
    ZipUnpacker& operator=(const ZipUnpacker&) = delete;

    // Goes on with the unpack until about `budget` bytes of work are done
    // (bytes written, plus kEntryCost per entry; a step may pass the budget by
    // one read chunk) or the unpack has ended; answers the state after it.
    // Every failure is logged once. An ended unpacker stays as it ended.
    State Step(unsigned long long budget);
    State GetState() const { return mState; }
    // Bytes written so far, and the total the archive's entries declare.
    unsigned long long GetBytesWritten() const { return mWritten; }
    unsigned long long GetDeclaredBytes() const { return mDeclared; }

    // Whether `name` (one path piece) has the form of the staging folders the
    // unpacker makes: ".unpacking-" followed by six letters or digits.
    static bool IsStagingFolderName(const std::string& name);
    // Removes every folder of that form directly in the writable folder,
    // except the staging folders of unpackers alive now, with one log line
    // each; answers how many were removed.
    static int RemoveLeftoverStagingFolders();

private:
    enum class Phase { Check, Write, Move, Ended };

    bool Check();
    // Writes entries until the work done reaches `budget`; false on a failure.
    bool Write(unsigned long long budget, unsigned long long& spent);
    bool OpenNextEntry(unsigned long long& spent);
    bool FinishEntry();
    bool MoveIntoPlace();
    void End(bool succeeded);
    void RemoveStaging();

    std::string mName;
    std::string mFolder;   // the writable folder, ending with "/"
    std::string mStaging;  // ending with "/"; empty while there is none
    std::unique_ptr<eng::ZipFile> mZip;
    Phase mPhase = Phase::Check;
    State mState = State::Working;
    unsigned long mEntries = 0;
    unsigned long mNextEntry = 0;  // index of the entry to open next
    bool mEntryOpen = false;
    std::string mEntryName;
    std::FILE* mOut = nullptr;
    std::vector<char> mBuffer;
    unsigned long long mDeclared = 0;
    unsigned long long mAllowed = 0;  // the most bytes that may be written
    unsigned long long mWritten = 0;
};
