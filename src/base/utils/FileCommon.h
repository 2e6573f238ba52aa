#pragma once
// Files under the app's writable folder. Every name is relative to it.
#include <string>

class FileCommon {
public:
    // The writable folder (ends with "/").
    static std::string GetExtendedDirPath();
    // A copy with every "\" replaced by "/".
    static std::string NormalizePathSeperate(const std::string& path);
    // Creates the folder `path` (absolute) with permissions 0755; true when it
    // exists afterwards.
    static bool MakeDir(const std::string& path);
    // Creates every folder the relative file name needs; false when one could not be made.
    static bool MakeNeedDirs(const std::string& name);
    static bool IsFileExistedExtendedDir(const std::string& name);
    // The whole file ("rb"), as a new[] buffer the caller deletes, or null.
    static unsigned char* ReadExtendedFile(const std::string& name, unsigned long* size);
    // Creates the needed folders and writes the file, replacing it; false when
    // it could not be written.
    static bool SaveFile(const std::string& name, const unsigned char* bytes, unsigned long length);
    // Unpacks the zip archive `name` into the writable folder, all at once
    // (ZipUnpacker does it step by step, and says what is checked). An archive
    // with a hostile entry name (absolute, with a ".." part, a backslash or a
    // NUL byte, starting with a drive letter, longer than 512 bytes, or named
    // like a staging folder), with more entries than the entry limit, or
    // taking more on disk than the unpack limit or the free space (each file
    // and folder counted in whole disk blocks) is refused whole before
    // anything is written. The entries are written to a staging folder in the
    // writable folder and moved into place only when every one was written,
    // so an archive that fails (a damaged entry, a write error) leaves nothing
    // behind and answers false.
    static bool UnzippingData(const std::string& name);

    // Whether an entry name may be unpacked under the writable folder.
    static bool IsSafeEntryName(const std::string& entryName);

    // The most bytes one archive may take on disk unpacked (a setting of the
    // build, GAME_UNZIP_BYTE_LIMIT, 1 GiB unless set; far above any real pack).
    static void SetUnzipByteLimit(unsigned long long bytes);
    static unsigned long long GetUnzipByteLimit();
    // The most entries one archive may hold (a setting of the build,
    // GAME_UNZIP_ENTRY_LIMIT, 65536 unless set; far above any real pack).
    static void SetUnzipEntryLimit(unsigned long long entries);
    static unsigned long long GetUnzipEntryLimit();
};
