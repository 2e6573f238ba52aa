#pragma once
// A fresh resource root and writable folder for one test, removed afterwards.
// While it lives, the engine's file utilities use them (and the settings store
// starts empty).
#include <string>

namespace eng {
namespace testing {

class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    // Both end with "/".
    const std::string& resourceRoot() const { return resourceRoot_; }
    const std::string& writable() const { return writable_; }

    // Writes a file under the resource root (folders created as needed); answers its full path.
    std::string writeResource(const std::string& relativePath, const std::string& content) const;
    // Writes a file under the writable folder; answers its full path.
    std::string writeWritable(const std::string& relativePath, const std::string& content) const;

    static bool writeFile(const std::string& fullPath, const std::string& content);
    static bool readFile(const std::string& fullPath, std::string& content);
    static bool exists(const std::string& fullPath);

private:
    std::string base_;
    std::string resourceRoot_;
    std::string writable_;
    std::string oldRoot_;
    std::string oldWritable_;
};

}  // namespace testing
}  // namespace eng
