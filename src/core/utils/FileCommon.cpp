#include "core/utils/FileCommon.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/utils/StringTool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipFile.h"

namespace {
constexpr size_t kMaxEntryName = 512;
constexpr unsigned int kChunk = 20192;
}  // namespace

std::string FileCommon::GetExtendedDirPath() { return eng::FileUtils::getInstance()->getWritablePath(); }

std::string FileCommon::NormalizePathSeperate(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

bool FileCommon::MakeDir(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    if (errno == EEXIST) {
        struct stat st{};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

bool FileCommon::MakeNeedDirs(const std::string& name) {
    std::vector<std::string> pieces;
    StringTool::SplitString(NormalizePathSeperate(name), "/", pieces);
    std::string folder = GetExtendedDirPath();
    bool ok = true;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (i > 0) folder += "/";
        folder += pieces[i];
        if (!eng::FileUtils::getInstance()->isDirectoryExist(folder)) {
            if (!MakeDir(folder)) ok = false;
        }
    }
    return ok;
}

bool FileCommon::IsFileExistedExtendedDir(const std::string& name) {
    return eng::FileUtils::getInstance()->isFileExist(GetExtendedDirPath() + name);
}

unsigned char* FileCommon::ReadExtendedFile(const std::string& name, unsigned long* size) {
    return eng::FileUtils::getInstance()->getFileData(GetExtendedDirPath() + name, "rb", size);
}

bool FileCommon::SaveFile(const std::string& name, const unsigned char* bytes, unsigned long length) {
    MakeNeedDirs(name);
    std::string path = GetExtendedDirPath() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        eng::log("[ERROR] cannot write %s", path.c_str());
        return false;
    }
    bool ok = length == 0 || std::fwrite(bytes, 1, length, f) == length;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) eng::log("[ERROR] writing %s failed", path.c_str());
    return ok;
}

bool FileCommon::IsSafeEntryName(const std::string& entryName) {
    if (entryName.size() > kMaxEntryName) return false;
    if (!entryName.empty() && entryName[0] == '/') return false;
    if (entryName.find('\\') != std::string::npos) return false;
    if (entryName.size() >= 2 && entryName[1] == ':' &&
        ((entryName[0] >= 'A' && entryName[0] <= 'Z') || (entryName[0] >= 'a' && entryName[0] <= 'z'))) {
        return false;
    }
    std::vector<std::string> pieces;
    StringTool::SplitString(entryName, "/", pieces);
    for (const auto& piece : pieces) {
        if (piece == "..") return false;
    }
    return true;
}

bool FileCommon::UnzippingData(const std::string& name) {
    const std::string folder = GetExtendedDirPath();
    eng::ZipFile zip(folder + name);
    unsigned long entries = 0;
    if (!zip.isOpen() || !zip.getEntryCount(&entries)) {
        eng::log("[ERROR] cannot open the archive %s", name.c_str());
        return false;
    }

    // Every name is checked before anything is written.
    for (unsigned long i = 0; i < entries; ++i) {
        std::string entry;
        bool moved = i == 0 ? zip.goToFirstEntry() : zip.goToNextEntry();
        if (!moved || !zip.getCurrentEntryInfo(&entry)) {
            eng::log("[ERROR] the archive %s is damaged (entry %lu)", name.c_str(), i);
            return false;
        }
        if (!IsSafeEntryName(entry)) {
            eng::log("[ERROR] the archive %s has an entry that would be written outside its folder; nothing unpacked",
                     name.c_str());
            return false;
        }
    }

    std::vector<char> buffer(kChunk);
    for (unsigned long i = 0; i < entries; ++i) {
        std::string entry;
        bool moved = i == 0 ? zip.goToFirstEntry() : zip.goToNextEntry();
        if (!moved || !zip.getCurrentEntryInfo(&entry)) return false;
        std::string target = folder + entry;
        if (!entry.empty() && entry.back() == '/') {
            MakeDir(target);
            continue;
        }
        if (!zip.openCurrentEntry()) return false;
        MakeNeedDirs(entry);
        FILE* out = std::fopen(target.c_str(), "wb");
        if (!out) {
            zip.closeCurrentEntry();
            eng::log("[ERROR] cannot write %s", target.c_str());
            return false;
        }
        int n;
        bool ok = true;
        while ((n = zip.readCurrentEntry(buffer.data(), kChunk)) > 0) {
            if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
                ok = false;
                break;
            }
        }
        if (n < 0) ok = false;
        ok = std::fclose(out) == 0 && ok;
        ok = zip.closeCurrentEntry() && ok;
        if (!ok) {
            eng::log("[ERROR] unpacking %s from %s failed", entry.c_str(), name.c_str());
            return false;
        }
    }
    return true;
}
