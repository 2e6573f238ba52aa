#include "base/utils/ZipUnpacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "base/utils/FileCommon.h"
#include "base/utils/FolderRemover.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/ZipFile.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned int kChunk = 20192;
constexpr const char* kStagingPrefix = ".unpacking-";
constexpr size_t kStagingPrefixLength = 11;
constexpr size_t kStagingSuffixLength = 6;  // the XXXXXX of mkdtemp

// The staging folders of the unpackers alive in this process.
std::set<std::string>& LiveStagingFolders() {
    static std::set<std::string> folders;
    return folders;
}

// The pieces of a path as the file system resolves them: "./a//b/" is a/b.
std::vector<std::string> Pieces(const std::string& path) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string piece = path.substr(start, slash - start);
        if (!piece.empty() && piece != ".") pieces.push_back(std::move(piece));
        start = slash + 1;
    }
    return pieces;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Whether the path of `a` lies in that of `b` or `b`'s in `a`'s (the same
// path included), ignoring case, as a file system that ignores it would.
bool OnePathHoldsTheOther(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const size_t n = std::min(a.size(), b.size());
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!SameIgnoringCase(a[i], b[i])) return false;
    }
    return true;
}

// Moves to entry `i` of the archive (entries are visited in order) and reads
// its name and declared size; false, with a log line, when the archive is
// damaged there.
bool NextEntry(eng::ZipFile& zip, unsigned long i, const std::string& name, std::string& entry,
               unsigned long long* size = nullptr) {
    bool moved = i == 0 ? zip.goToFirstEntry() : zip.goToNextEntry();
    if (moved && zip.getCurrentEntryInfo(&entry, size)) return true;
    eng::log("[ERROR] the archive %s is damaged (entry %lu)", name.c_str(), i);
    return false;
}

unsigned long long SaturatingSum(unsigned long long a, unsigned long long b) {
    return a > ULLONG_MAX - b ? ULLONG_MAX : a + b;
}

}  // namespace

ZipUnpacker::ZipUnpacker(const std::string& name, std::vector<std::string> reserved)
    : mName(name), mFolder(FileCommon::GetExtendedDirPath()) {
    reserved.push_back(eng::UserDefault::kFileName);
    reserved.push_back(std::string(eng::UserDefault::kFileName) + eng::FileUtils::kTemporarySuffix);
    for (const std::string& path : reserved) mReserved.push_back(Pieces(path));
}

ZipUnpacker::~ZipUnpacker() {
    CloseScan();
    if (mOut) std::fclose(mOut);
    if (mEntryOpen && mZip) mZip->closeCurrentEntry();
    RemoveStaging();
}

bool ZipUnpacker::IsStagingFolderName(const std::string& name) {
    if (name.size() != kStagingPrefixLength + kStagingSuffixLength) return false;
    if (name.compare(0, kStagingPrefixLength, kStagingPrefix) != 0) return false;
    for (size_t i = kStagingPrefixLength; i < name.size(); ++i) {
        const char c = name[i];
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

int ZipUnpacker::RemoveLeftoverStagingFolders() {
    const std::string folder = FileCommon::GetExtendedDirPath();
    std::error_code ec;
    int queued = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // The name first: the writable folder may hold many other files.
        if (!IsStagingFolderName(path.filename().string())) continue;
        std::error_code statError;
        // Only a real folder: a link of that name is not followed.
        if (!fs::is_directory(fs::symlink_status(path, statError))) continue;
        const std::string leftover = path.string();
        if (LiveStagingFolders().count(leftover + "/") > 0) continue;
        if (FolderRemovalQueue::Add(FolderRemover(leftover),
                                    "the staging folder " + leftover + " left by an earlier unpack")) {
            ++queued;
        }
    }
    return queued;
}

ZipUnpacker::State ZipUnpacker::Step(unsigned long long budget) {
    if (budget == 0) budget = 1;  // every step gets on
    unsigned long long spent = 0;
    while (spent < budget && mPhase != Phase::Ended) {
        bool ok = true;
        switch (mPhase) {
            case Phase::Check: ok = Check(budget, spent); break;
            case Phase::Clear: ok = Clear(budget, spent); break;
            case Phase::Write: ok = Write(budget, spent); break;
            case Phase::Place: ok = Place(budget, spent); break;
            case Phase::Move: ok = Move(budget, spent); break;
            case Phase::Discard: Discard(budget, spent); break;
            case Phase::Ended: break;
        }
        if (!ok) StartDiscard();
    }
    return mState;
}

bool ZipUnpacker::Open() {
    mZip = std::make_unique<eng::ZipFile>(mFolder + mName);
    if (!mZip->isOpen() || !mZip->getEntryCount(&mEntries)) {
        eng::log("[ERROR] cannot open the archive %s", mName.c_str());
        return false;
    }
    const unsigned long long limit = FileCommon::GetUnzipEntryLimit();
    if (mEntries > limit) {
        eng::log("[ERROR] the archive %s has %lu entries, more than the %llu allowed; nothing unpacked",
                 mName.c_str(), mEntries, limit);
        return false;
    }
    return true;
}

// Counts what `entry` takes on disk: a file its size in whole blocks, one at
// least, and each folder it needs one block. A folder the entry checked last
// needed too is not counted again (archives list their entries folder by
// folder), and any other may be counted more than once, never less.
void ZipUnpacker::CountOnDisk(const std::string& entry, unsigned long long size) {
    const size_t lastSlash = entry.rfind('/');
    std::vector<std::string> folders = Pieces(lastSlash == std::string::npos ? "" : entry.substr(0, lastSlash));
    const bool isFile = !entry.empty() && entry.back() != '/';
    size_t shared = 0;
    while (shared < folders.size() && shared < mLastFolders.size() && folders[shared] == mLastFolders[shared]) {
        ++shared;
    }
    unsigned long long bytes = static_cast<unsigned long long>(folders.size() - shared) * kDiskBlock;
    if (isFile) {
        const unsigned long long blocks = std::max(1ULL, size / kDiskBlock + (size % kDiskBlock != 0 ? 1 : 0));
        bytes = SaturatingSum(bytes, blocks > ULLONG_MAX / kDiskBlock ? ULLONG_MAX : blocks * kDiskBlock);
    }
    mDiskBytes = SaturatingSum(mDiskBytes, bytes);
    mLastFolders = std::move(folders);
}

bool ZipUnpacker::Check(unsigned long long budget, unsigned long long& spent) {
    if (!mZip && !Open()) return false;
    // Every name and size is checked before anything is written.
    while (spent < budget) {
        if (mNextEntry >= mEntries) return FinishCheck();
        std::string entry;
        unsigned long long size = 0;
        if (!NextEntry(*mZip, mNextEntry, mName, entry, &size)) return false;
        ++mNextEntry;
        spent = SaturatingSum(spent, kEntryCost);
        if (!FileCommon::IsSafeEntryName(entry)) {
            eng::log("[ERROR] the archive %s has an entry that would be written outside its folder; nothing unpacked",
                     mName.c_str());
            return false;
        }
        const std::vector<std::string> pieces = Pieces(entry);
        if (!pieces.empty() && IsStagingFolderName(pieces.front())) {
            eng::log("[ERROR] the archive %s has an entry named like an unpacking folder (%s); nothing unpacked",
                     mName.c_str(), pieces.front().c_str());
            return false;
        }
        for (const std::vector<std::string>& own : mReserved) {
            if (!OnePathHoldsTheOther(pieces, own)) continue;
            std::string ownPath;
            for (const std::string& piece : own) ownPath += (ownPath.empty() ? "" : "/") + piece;
            eng::log("[ERROR] the archive %s has an entry %s in the place of the client's own %s; nothing unpacked",
                     mName.c_str(), entry.c_str(), ownPath.c_str());
            return false;
        }
        mDeclared = SaturatingSum(mDeclared, size);
        CountOnDisk(entry, size);
    }
    return true;
}

bool ZipUnpacker::FinishCheck() {
    mLastFolders.clear();
    const unsigned long long limit = FileCommon::GetUnzipByteLimit();
    if (mDiskBytes > limit) {
        eng::log("[ERROR] the archive %s unpacks to more than %llu bytes (it declares %llu, %llu on disk in its %lu "
                 "entries and their folders); nothing unpacked",
                 mName.c_str(), limit, mDeclared, mDiskBytes, mEntries);
        return false;
    }
    std::error_code ec;
    const fs::space_info space = fs::space(mFolder, ec);
    if (!ec && mDiskBytes > space.available) {
        eng::log("[ERROR] the archive %s unpacks to %llu bytes on disk but only %llu are free in %s; nothing unpacked",
                 mName.c_str(), mDiskBytes, static_cast<unsigned long long>(space.available), mFolder.c_str());
        return false;
    }

    RemoveLeftoverStagingFolders();
    mPhase = Phase::Clear;
    return true;
}

// The leftover staging folders go before this unpack writes anything, within
// its own steps' work.
bool ZipUnpacker::Clear(unsigned long long budget, unsigned long long& spent) {
    if (!FolderRemovalQueue::Step(budget, spent)) return true;
    return MakeStaging();
}

bool ZipUnpacker::MakeStaging() {
    // The entries go to a staging folder beside them and are moved into place
    // only when every one was written: a failed archive leaves nothing behind.
    std::string staging = mFolder + kStagingPrefix + "XXXXXX";
    if (!::mkdtemp(&staging[0])) {
        eng::log("[ERROR] cannot unpack %s: no staging folder in %s", mName.c_str(), mFolder.c_str());
        return false;
    }
    mStaging = staging + "/";
    LiveStagingFolders().insert(mStaging);
    mBuffer.resize(kChunk);
    mNextEntry = 0;
    mPhase = Phase::Write;
    return true;
}

// Each folder is looked up by its own folder's index and its name: a folder
// made for an earlier entry is neither made nor checked again.
bool ZipUnpacker::MakeEntryFolders(unsigned long long budget, unsigned long long& spent, bool& done) {
    done = false;
    const size_t lastSlash = mEntryName.rfind('/');
    // Archives list their entries folder by folder: the same folders as the
    // entry before are there already.
    if (lastSlash == std::string::npos || mEntryName.compare(0, lastSlash + 1, mFoldersMadeFor) == 0) {
        done = true;
        return true;
    }
    uint32_t folder = kTop;
    std::string key;
    size_t start = 0;
    while (start <= lastSlash) {
        const size_t slash = mEntryName.find('/', start);
        const size_t piece = start;
        start = slash + 1;
        if (slash == piece || (slash == piece + 1 && mEntryName[piece] == '.')) continue;  // "a//b", "./a"
        key.assign(reinterpret_cast<const char*>(&folder), sizeof folder);
        key.append(mEntryName, piece, slash - piece);
        const auto made = mMadeFolders.find(key);
        if (made != mMadeFolders.end()) {
            folder = made->second;
            continue;
        }
        if (spent >= budget) return true;  // the rest next step
        spent = SaturatingSum(spent, kEntryCost);
        if (mMadeFolders.size() >= kTop || !FileCommon::MakeDir(mStaging + mEntryName.substr(0, slash + 1))) {
            eng::log("[ERROR] unpacking %s from %s failed: its folder cannot be made", mEntryName.c_str(),
                     mName.c_str());
            return false;
        }
        const uint32_t index = static_cast<uint32_t>(mMadeFolders.size());
        mMadeFolders.emplace(std::move(key), index);
        folder = index;
    }
    mFoldersMadeFor.assign(mEntryName, 0, lastSlash + 1);
    done = true;
    return true;
}

bool ZipUnpacker::OpenEntry() {
    if (!mEntryName.empty() && mEntryName.back() == '/') return true;  // a folder entry
    if (!mZip->openCurrentEntry()) {
        eng::log("[ERROR] unpacking %s from %s failed: the entry cannot be opened", mEntryName.c_str(), mName.c_str());
        return false;
    }
    mEntryOpen = true;
    const std::string target = mStaging + mEntryName;
    mOut = std::fopen(target.c_str(), "wb");
    if (!mOut) {
        eng::log("[ERROR] cannot write %s", target.c_str());
        return false;
    }
    return true;
}

bool ZipUnpacker::FinishEntry() {
    bool ok = std::fclose(mOut) == 0;
    mOut = nullptr;
    // minizip checks the entry's CRC only when its declared size was read,
    // which Write has made sure of.
    ok = mZip->closeCurrentEntry() && ok;
    mEntryOpen = false;
    if (!ok) eng::log("[ERROR] unpacking %s from %s failed", mEntryName.c_str(), mName.c_str());
    return ok;
}

bool ZipUnpacker::Write(unsigned long long budget, unsigned long long& spent) {
    while (spent < budget) {
        if (mEntryFolders) {
            bool done = false;
            if (!MakeEntryFolders(budget, spent, done)) return false;
            if (!done) return true;
            mEntryFolders = false;
            if (!OpenEntry()) return false;
            continue;
        }
        if (!mEntryOpen) {
            if (mNextEntry >= mEntries) return StartPlace();
            if (!NextEntry(*mZip, mNextEntry, mName, mEntryName, &mEntryDeclared)) return false;
            mEntryWritten = 0;
            ++mNextEntry;
            spent = SaturatingSum(spent, kEntryCost);
            mEntryFolders = true;
            continue;
        }
        const int n = mZip->readCurrentEntry(mBuffer.data(), kChunk);
        if (n < 0) {
            eng::log("[ERROR] unpacking %s from %s failed: the entry cannot be read", mEntryName.c_str(), mName.c_str());
            return false;
        }
        // An entry must hold exactly the bytes it declares: short of them,
        // minizip would not check its CRC.
        if (n == 0) {
            if (mEntryWritten != mEntryDeclared) {
                eng::log("[ERROR] the archive %s holds %llu bytes in %s, which declares %llu; nothing unpacked",
                         mName.c_str(), mEntryWritten, mEntryName.c_str(), mEntryDeclared);
                return false;
            }
            if (!FinishEntry()) return false;
            continue;
        }
        const unsigned long long bytes = static_cast<unsigned long long>(n);
        if (bytes > mEntryDeclared - mEntryWritten) {
            eng::log("[ERROR] the archive %s holds more in %s than the %llu bytes it declares; nothing unpacked",
                     mName.c_str(), mEntryName.c_str(), mEntryDeclared);
            return false;
        }
        if (std::fwrite(mBuffer.data(), 1, static_cast<size_t>(n), mOut) != static_cast<size_t>(n)) {
            eng::log("[ERROR] unpacking %s from %s failed: it cannot be written", mEntryName.c_str(), mName.c_str());
            return false;
        }
        mWritten += bytes;
        mEntryWritten += bytes;
        spent = SaturatingSum(spent, bytes);
    }
    return true;
}

bool ZipUnpacker::StartPlace() {
    std::unordered_map<std::string, uint32_t>().swap(mMadeFolders);
    std::string().swap(mFoldersMadeFor);
    mNextItem = 0;  // the next item that may be a folder to read
    if (!OpenScan(kTop)) return false;
    mPhase = Phase::Place;
    return true;
}

bool ZipUnpacker::OpenScan(uint32_t folder) {
    mScanFolder = folder;
    mScanPath = folder == kTop ? std::string() : ItemPath(folder) + "/";
    const std::string path = mStaging + mScanPath;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) mScan = ::fdopendir(fd);
    if (mScan) return true;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    eng::log("[ERROR] unpacking %s failed: %s cannot be read: %s", mName.c_str(), path.c_str(), std::strerror(error));
    return false;
}

void ZipUnpacker::CloseScan() {
    if (mScan) ::closedir(mScan);
    mScan = nullptr;
}

// Reads everything unpacked under the staging folder, one folder after the
// other (a folder's items come after it), and checks its place in the
// writable folder before anything is moved, so a file cannot meet a folder of
// its name half-way through the move.
bool ZipUnpacker::Place(unsigned long long budget, unsigned long long& spent) {
    while (spent < budget) {
        if (!mScan) {
            while (mNextItem < mItems.size() && !mItems[mNextItem].isFolder) ++mNextItem;
            if (mNextItem >= mItems.size()) {
                mNextItem = 0;
                mPhase = Phase::Move;
                return true;
            }
            spent = SaturatingSum(spent, kEntryCost);
            if (!OpenScan(static_cast<uint32_t>(mNextItem++))) return false;
            continue;
        }
        errno = 0;
        const dirent* entry = ::readdir(mScan);
        if (!entry) {
            if (errno != 0) {
                eng::log("[ERROR] unpacking %s failed: %s%s cannot be read: %s", mName.c_str(), mStaging.c_str(),
                         mScanPath.c_str(), std::strerror(errno));
                return false;
            }
            CloseScan();
            continue;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        spent = SaturatingSum(spent, kEntryCost);
        bool isFolder = entry->d_type == DT_DIR;
        struct stat st{};
        if (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(mScan), name, &st, 0) == 0) isFolder = S_ISDIR(st.st_mode);
        const std::string rel = mScanPath + name;
        if (::stat((mFolder + rel).c_str(), &st) == 0 && S_ISDIR(st.st_mode) != isFolder) {
            eng::log("[ERROR] the archive %s holds %s, which is a %s in its folder; nothing unpacked", mName.c_str(),
                     rel.c_str(), isFolder ? "file" : "folder");
            return false;
        }
        const size_t length = std::strlen(name);
        if (mItems.size() >= kTop || mNames.size() + length >= kTop) {
            eng::log("[ERROR] unpacking %s failed: it holds too many files", mName.c_str());
            return false;
        }
        mNames.append(name, length);
        mItems.push_back({mScanFolder, static_cast<uint32_t>(mNames.size()), isFolder});
    }
    return true;
}

std::string ZipUnpacker::ItemPath(size_t i) const {
    // The item and its folders, innermost first, then joined outermost first.
    std::vector<uint32_t> chain;
    size_t length = 0;
    for (uint32_t at = static_cast<uint32_t>(i); at != kTop; at = mItems[at].folder) {
        chain.push_back(at);
        length += mItems[at].nameEnd - (at == 0 ? 0 : mItems[at - 1].nameEnd) + 1;
    }
    std::string path;
    path.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const uint32_t begin = *it == 0 ? 0 : mItems[*it - 1].nameEnd;
        if (!path.empty()) path += '/';
        path.append(mNames, begin, mItems[*it].nameEnd - begin);
    }
    return path;
}

// Moves what Place checked to the same place in the writable folder,
// replacing files of the same name; folders come before what they hold. The
// staging folder's own folders, empty then, go afterwards, deepest first, so
// that its removal at the end is no long step either.
bool ZipUnpacker::Move(unsigned long long budget, unsigned long long& spent) {
    for (; mNextItem < mItems.size() && spent < budget; ++mNextItem) {
        spent = SaturatingSum(spent, kEntryCost);
        const Item& item = mItems[mNextItem];
        const std::string rel = ItemPath(mNextItem);
        const std::string to = mFolder + rel;
        // A folder there already is kept as it is.
        const bool moved =
            item.isFolder ? FileCommon::MakeDir(to) : ::rename((mStaging + rel).c_str(), to.c_str()) == 0;
        if (!moved) {
            eng::log("[ERROR] unpacking %s failed at %s: %s", mName.c_str(), rel.c_str(), std::strerror(errno));
            return false;
        }
    }
    if (mNextItem >= mItems.size() && RemoveStagedFolders(budget, spent)) End(true);
    return true;
}

// Removes the staged folders, emptied by the move, deepest first, until the
// work done reaches `budget`. True once every item has been passed; what
// stays goes with the staging folder at the end.
bool ZipUnpacker::RemoveStagedFolders(unsigned long long budget, unsigned long long& spent) {
    for (; mEmptied < mItems.size() && spent < budget; ++mEmptied) {
        const size_t i = mItems.size() - 1 - mEmptied;
        if (!mItems[i].isFolder) continue;
        spent = SaturatingSum(spent, kEntryCost);
        ::rmdir((mStaging + ItemPath(i)).c_str());
    }
    return mEmptied >= mItems.size();
}

void ZipUnpacker::StartDiscard() {
    CloseArchive();
    if (mStaging.empty()) {
        End(false);
        return;
    }
    mDiscard = std::make_unique<FolderRemover>(mStaging);
    mPhase = Phase::Discard;
}

void ZipUnpacker::Discard(unsigned long long budget, unsigned long long& spent) {
    // A staging folder that cannot be removed is tried once more at the end
    // (RemoveStaging), then logged; a later start removes it as a leftover.
    if (mDiscard->Step(budget, spent, kEntryCost) != FolderRemover::State::Working) End(false);
}

void ZipUnpacker::CloseArchive() {
    CloseScan();
    if (mOut) {
        std::fclose(mOut);
        mOut = nullptr;
    }
    if (mEntryOpen) {
        mZip->closeCurrentEntry();
        mEntryOpen = false;
    }
    mZip.reset();
}

void ZipUnpacker::End(bool succeeded) {
    CloseArchive();
    RemoveStaging();
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    std::unordered_map<std::string, uint32_t>().swap(mMadeFolders);
    std::vector<Item>().swap(mItems);
    std::string().swap(mNames);
    mDiscard.reset();
    mPhase = Phase::Ended;
    mState = succeeded ? State::Succeeded : State::Failed;
}

void ZipUnpacker::RemoveStaging() {
    if (mStaging.empty()) return;
    LiveStagingFolders().erase(mStaging);
    FolderRemover remover(mStaging);
    mStaging.clear();
    // Empty by now unless the unpack was abandoned or could not empty it:
    // what it holds goes one slice now and the rest a slice a frame.
    unsigned long long spent = 0;
    const FolderRemover::State state = remover.Step(FolderRemovalQueue::kWorkPerFrame, spent, kEntryCost);
    if (state == FolderRemover::State::Failed) {
        eng::log("[WARN] the staging folder %s cannot be removed: %s", remover.GetFolder().c_str(),
                 remover.GetError().c_str());
    } else if (state == FolderRemover::State::Working) {
        const std::string folder = remover.GetFolder();
        FolderRemovalQueue::Add(std::move(remover), "the staging folder " + folder + " of an abandoned unpack");
    }
}
