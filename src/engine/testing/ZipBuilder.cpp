#include "engine/testing/ZipBuilder.h"

#include <minizip/zip.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace eng {
namespace testing {

std::string buildZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    char path[] = "/tmp/zipbuilder-XXXXXX";
    int fd = ::mkstemp(path);
    if (fd < 0) return std::string();
    ::close(fd);
    zipFile zip = zipOpen(path, APPEND_STATUS_CREATE);
    if (!zip) {
        std::remove(path);
        return std::string();
    }
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6) !=
            ZIP_OK) {
            continue;
        }
        if (!entry.second.empty()) {
            zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size()));
        }
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(path);
    return bytes;
}

}  // namespace testing
}  // namespace eng
