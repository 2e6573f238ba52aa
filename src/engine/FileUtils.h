#pragma once
// Files of the app: the resource root (the app's packaged data), search paths
// and the writable folder.
//
// The resource root and the writable folder are made absolute when they are
// set (a relative folder is taken from the working directory of that moment),
// so every full path answered here is absolute and resolving it again changes
// nothing.
//
// `fullPathForFilename`: an absolute name is answered as it is; a relative name
// is looked up in each search path in order (the resource root when no search
// path is set) and the first existing file wins; when none exists the answer
// is the name under the first search path.
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Relative folders are taken from the working directory now.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(const std::string& folder, bool front = false);
    // The search paths, each ending with "/"; the resource root when none is set.
    std::vector<std::string> getSearchPaths() const;

    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    // Reads the whole file ("r" or "rb"; both read bytes as they are). Answers
    // a buffer allocated with new[] that the caller deletes, or null with
    // size 0 when the file cannot be read. Only a regular file is read: any
    // other kind (a FIFO, a folder, a device) gets a log line and counts as
    // unreadable, without waiting on it.
    unsigned char* getFileData(const std::string& path, const char* mode, unsigned long* size) const;
    // Convenience form: true with the file's bytes in `out`.
    bool readFile(const std::string& path, std::string& out) const;

    // Opens a file for reading only when it is a regular file, without ever
    // blocking on it; answers the descriptor, or -1 (with a log line when the
    // file exists but is not a regular file).
    static int openRegularFile(const std::string& fullPath);

    // The writable folder of the app, ending with "/"; created when missing.
    std::string getWritablePath() const;
    // Relative folders are taken from the working directory now.
    void setWritablePath(const std::string& folder);

    // Reads one entry of a zip archive. Answers a new[] buffer or null.
    unsigned char* getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                      unsigned long* size) const;

    // Writes `data` to `fullPath` through a temporary file (`fullPath`
    // followed by kTemporarySuffix) renamed over the target, so the target is
    // either the old or the new content, never torn.
    static constexpr const char* kTemporarySuffix = ".tmp";
    bool writeFileAtomically(const std::string& fullPath, const std::string& data) const;

    // Test hook: the next atomic writes stop after `bytes` bytes, as if the
    // process had died there (the temporary file is left, the target untouched).
    // A negative value turns it off.
    static void setWriteInterruptionForTesting(long long bytes);

private:
    FileUtils();

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace eng
