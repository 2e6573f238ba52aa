#pragma once
// The persistent key-value store of the app. Values live in memory and reach
// the device only with `flush`, which writes the whole store to
// "UserDefault.xml" in the writable folder through a temporary file and a
// rename: an interrupted flush leaves the previous file as it was. A flush
// with nothing changed since the file was last written or read whole writes
// nothing, as the file holds the store already; setting a value equal to the
// one held is no change.
#include <map>
#include <string>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the in-memory store without flushing (as the end of the process
    // would); the next getInstance reads the file again.
    static void destroyInstance();
    // The store's file in the writable folder, and its full path.
    static constexpr const char* kFileName = "UserDefault.xml";
    static std::string getFilePath();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

    // What became of the file when the store was made: read, not there yet
    // (a first start), or there and not read (the store then starts empty,
    // with a log line).
    enum class FileState { Read, Missing, Unreadable };
    FileState getFileState() const { return fileState_; }
    // Writes the store to its file, unless nothing changed since the file
    // was last written or read and the file is still there; false when the
    // file could not be written. Either way, on true every value is on disk.
    bool flush();

private:
    UserDefault();
    void load();
    // Holds `value` under `key`, noting a change when it differs from the value held.
    void put(const std::string& key, std::string value);

    std::map<std::string, std::string> values_;
    FileState fileState_ = FileState::Missing;
    // Whether the file may differ from the store: not until a file read
    // whole, or a write, makes them the same.
    bool changed_ = true;
};

}  // namespace eng
