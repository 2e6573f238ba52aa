/*
 * Gives a test its own folder tree and points the engine's process-wide file utilities and
 * settings store at it. The constructor remembers the current resource root and writable path
 * before replacing them, and the destructor puts both back before deleting the tree. Because this
 * state is shared, nested instances must end in reverse order of creation, or an older one's paths
 * come back too early.
 */
#include "engine/testing/TempFolders.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace eng {
namespace testing {

TempFolders::TempFolders() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "petcard-test-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in the string's own buffer, so the template must
    // be modifiable.
    char* made = ::mkdtemp(tmpl.data());
    base_ = made ? std::string(made) : tmpl;
    resourceRoot_ = base_ + "/res/";
    writable_ = base_ + "/writable/";
    std::filesystem::create_directories(resourceRoot_);
    std::filesystem::create_directories(writable_);
    FileUtils* files = FileUtils::getInstance();
    oldRoot_ = files->getResourceRoot();
    oldWritable_ = files->getWritablePath();
    files->setResourceRoot(resourceRoot_);
    files->setSearchPaths({});
    files->setWritablePath(writable_);
    // Drops the settings object built on the old writable path, so that the next use starts from
    // the new folder.
    UserDefault::destroyInstance();
}

TempFolders::~TempFolders() {
    UserDefault::destroyInstance();
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRoot(oldRoot_);
    files->setSearchPaths({});
    files->setWritablePath(oldWritable_);
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
}

bool TempFolders::writeFile(const std::string& fullPath, const std::string& content) {
    std::filesystem::path p(fullPath);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

bool TempFolders::readFile(const std::string& fullPath, std::string& content) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    // Assigned only after the file has opened; on false the caller's string is unchanged.
    content = s.str();
    return true;
}

bool TempFolders::exists(const std::string& fullPath) {
    std::error_code ec;
    return std::filesystem::exists(fullPath, ec);
}

std::string TempFolders::writeResource(const std::string& relativePath, const std::string& content) const {
    std::string full = resourceRoot_ + relativePath;
    writeFile(full, content);
    return full;
}

std::string TempFolders::writeWritable(const std::string& relativePath, const std::string& content) const {
    std::string full = writable_ + relativePath;
    writeFile(full, content);
    return full;
}

}  // namespace testing
}  // namespace eng
