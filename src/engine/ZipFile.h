#pragma once
// Reading of zip archives (stored or deflated entries), step by step.
#include <string>

namespace eng {

class ZipFile {
public:
    explicit ZipFile(const std::string& path);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    // The number of entries; false when the archive's global information cannot be read.
    bool getEntryCount(unsigned long* count);
    bool goToFirstEntry();
    // False at the end of the list or on an error.
    bool goToNextEntry();
    // The current entry's whole name (however long) and the size it declares
    // unpacked (64-bit: large archives keep their sizes whole).
    bool getCurrentEntryInfo(std::string* name, unsigned long long* uncompressedSize = nullptr);
    bool openCurrentEntry();
    // Bytes read (> 0), 0 at the end of the entry, < 0 on an error.
    int readCurrentEntry(void* buffer, unsigned int length);
    bool closeCurrentEntry();
    void close();

    // Whole entry by name; false when the archive or the entry cannot be read.
    static bool readEntry(const std::string& zipPath, const std::string& entryName, std::string& out);

private:
    void* handle_ = nullptr;
};

}  // namespace eng
