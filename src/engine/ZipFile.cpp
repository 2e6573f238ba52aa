/*
 * Walks and reads zip archives through minizip, with an open function of its own. The constructor
 * opens the archive and leaves handle_ null on failure; the entry methods then answer false or -1.
 * An object holds one cursor: go to an entry, open it, read until 0, then close it. The static
 * readEntry does all this for one named entry with a local object, whose destructor closes the
 * archive on every return.
 */
#include "engine/ZipFile.h"

#include <minizip/ioapi.h>
#include <minizip/unzip.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/FileUtils.h"

namespace eng {
namespace {

// minizip's own file functions, except that the archive is opened only when
// it is a regular file and never blocks (a FIFO in its place would).
voidpf openArchive(voidpf, const void* filename, int mode) {
    // The mask drops the other mode bits, such as the one for an existing file, and lets only
    // plain reading through.
    if (!filename || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    int fd = FileUtils::openRegularFile(static_cast<const char*>(filename));
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    // fdopen takes the descriptor over only when it succeeds; after a failure it would leak unless
    // closed here.
    if (!f) ::close(fd);
    return f;
}

}  // namespace

ZipFile::ZipFile(const std::string& path) {
    zlib_filefunc64_def functions;
    // The defaults are filled in first, as they would overwrite the replacement. The remaining
    // functions work on a FILE*, so openArchive has to return one.
    fill_fopen64_filefunc(&functions);
    functions.zopen64_file = openArchive;
    handle_ = unzOpen2_64(path.c_str(), &functions);
}

ZipFile::~ZipFile() { close(); }

void ZipFile::close() {
    if (handle_) {
        unzClose(static_cast<unzFile>(handle_));
        // Makes a second close harmless, such as the destructor's after an explicit one.
        handle_ = nullptr;
    }
}

bool ZipFile::getEntryCount(unsigned long* count) {
    if (!handle_) return false;
    unz_global_info info{};
    if (unzGetGlobalInfo(static_cast<unzFile>(handle_), &info) != UNZ_OK) return false;
    if (count) *count = info.number_entry;
    return true;
}

bool ZipFile::goToFirstEntry() { return handle_ && unzGoToFirstFile(static_cast<unzFile>(handle_)) == UNZ_OK; }

bool ZipFile::goToNextEntry() { return handle_ && unzGoToNextFile(static_cast<unzFile>(handle_)) == UNZ_OK; }

bool ZipFile::getCurrentEntryInfo(std::string* name, unsigned long long* uncompressedSize) {
    if (!handle_) return false;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(static_cast<unzFile>(handle_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    if (name) {
        // The first call gave the length of the name, this second one fetches it. The extra byte
        // is for the terminator: "a.txt" has a size of 5 and gets a buffer of 6.
        std::vector<char> buffer(info.size_filename + 1, '\0');
        if (unzGetCurrentFileInfo64(static_cast<unzFile>(handle_), &info, buffer.data(),
                                    static_cast<uLong>(buffer.size()), nullptr, 0, nullptr, 0) != UNZ_OK) {
            return false;
        }
        name->assign(buffer.data(), info.size_filename);
    }
    if (uncompressedSize) *uncompressedSize = static_cast<unsigned long long>(info.uncompressed_size);
    return true;
}

bool ZipFile::openCurrentEntry() { return handle_ && unzOpenCurrentFile(static_cast<unzFile>(handle_)) == UNZ_OK; }

int ZipFile::readCurrentEntry(void* buffer, unsigned int length) {
    if (!handle_) return -1;
    // Gives the number of bytes read, 0 at the end of the entry and a negative value on an error.
    return unzReadCurrentFile(static_cast<unzFile>(handle_), buffer, length);
}

bool ZipFile::closeCurrentEntry() { return handle_ && unzCloseCurrentFile(static_cast<unzFile>(handle_)) == UNZ_OK; }

bool ZipFile::readEntry(const std::string& zipPath, const std::string& entryName, std::string& out) {
    ZipFile zip(zipPath);
    if (!zip.isOpen()) return false;
    // The 1 asks for a case-sensitive match of the name.
    if (unzLocateFile(static_cast<unzFile>(zip.handle_), entryName.c_str(), 1) != UNZ_OK) return false;
    unsigned long long declared = 0;
    if (!zip.getCurrentEntryInfo(nullptr, &declared) || !zip.openCurrentEntry()) return false;
    // Cleared only once the entry is open: earlier failures leave `out` as it was, while later
    // ones may leave part of the data in it.
    out.clear();
    char chunk[16384];
    int n;
    while ((n = zip.readCurrentEntry(chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<size_t>(n));
    // minizip checks the CRC only when the declared size was read: an entry
    // holding fewer bytes is refused here.
    bool ok = n == 0 && out.size() == declared;
    // The close stands first so that it runs even after a failed read; it also fails when the CRC
    // of a fully read entry does not match.
    ok = zip.closeCurrentEntry() && ok;
    return ok;
}

}  // namespace eng
