/*
 * Keeps settings as strings in memory and converts them to the asked type on each read. The
 * constructor loads the XML file once, the setters pass through put, which notes real changes, and
 * flush writes the whole map back. Getters never store the default they answer, so a key that was
 * asked for but not set stays out of the file. The changed_ flag links loading and flushing: it
 * starts true and turns false only after a complete read or a successful write.
 */
#include "engine/UserDefault.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {
UserDefault* g_userDefault = nullptr;
}

UserDefault* UserDefault::getInstance() {
    if (!g_userDefault) g_userDefault = new UserDefault;
    return g_userDefault;
}

void UserDefault::destroyInstance() {
    delete g_userDefault;
    g_userDefault = nullptr;
}

std::string UserDefault::getFilePath() { return FileUtils::getInstance()->getWritablePath() + kFileName; }

UserDefault::UserDefault() { load(); }

void UserDefault::load() {
    std::string path = getFilePath();
    std::string content;
    if (!FileUtils::getInstance()->readFile(path, content)) {
        // Nothing there is a first start; anything else was not read (and logged).
        std::error_code error;
        // symlink_status looks at the path itself, so a link whose target is missing still counts
        // as something there. A check that fails for another reason does not give not_found
        // either, and so also ends as Unreadable.
        if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
            fileState_ = FileState::Unreadable;
        }
        return;
    }
    // Assumed until the root element is found, so both early returns below leave this state
    // behind, with changed_ still true.
    fileState_ = FileState::Unreadable;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) {
        log("[ERROR] the settings file %s is unreadable (%s); starting with empty settings", path.c_str(),
            doc.ErrorStr());
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("userDefaultRoot");
    if (!root) {
        log("[ERROR] the settings file %s holds no userDefaultRoot element; starting with empty settings",
            path.c_str());
        return;
    }
    fileState_ = FileState::Read;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("entry"); e; e = e->NextSiblingElement("entry")) {
        const char* key = e->Attribute("key");
        // An entry without a key is skipped, one without a value holds an empty string, and of two
        // entries with the same key the later one wins.
        const char* value = e->Attribute("value");
        if (key) values_[key] = value ? value : "";
    }
    // The store is what the file holds; a missing or unreadable file is
    // written by the first flush.
    changed_ = false;
}

void UserDefault::put(const std::string& key, std::string value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A new key is a change even when its value is empty, since hasKey and the getters tell an
        // empty value from an absent one.
        values_.emplace(key, std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    changed_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Only the exact text "true" counts: a stored "1" or "TRUE" answers false, not the default.
    return it->second == "true";
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Leading digits as atoi reads them, but a number beyond 32 bits (only a
    // damaged file holds one) answers the default instead of a wrapped value.
    errno = 0;
    long long value = std::strtoll(it->second.c_str(), nullptr, 10);
    // Two cases: 99999999999999999999 overflows long long and sets ERANGE, while 3000000000 fits
    // it but exceeds INT_MAX. Text without leading digits, such as "abc", passes as 0 and does not
    // give the default.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        log("[ERROR] the setting %s holds a number beyond 32 bits; its default %d is used", key.c_str(),
            defaultValue);
        return defaultValue;
    }
    return static_cast<int>(value);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Text that is no number reads as 0, not as the default.
    return static_cast<float>(std::atof(it->second.c_str()));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    return std::atof(it->second.c_str());
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { put(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { put(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
    char buffer[64];
    // Nine significant digits bring any finite float back exactly: 0.1f is stored as 0.100000001.
    // The same float also gives the same text again, so put sees no change.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    put(key, buffer);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    char buffer[64];
    // A double needs seventeen digits for the same round trip: 0.1 is stored as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    put(key, buffer);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { put(key, value); }

bool UserDefault::flush() {
    const std::string path = getFilePath();
    // Unchanged: the file holds the store already, unless it went meanwhile.
    std::error_code error;
    if (!changed_ && std::filesystem::is_regular_file(path, error)) return true;
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    // The document owns the elements it creates and frees them with itself, so nothing here
    // deletes them.
    tinyxml2::XMLElement* root = doc.NewElement("userDefaultRoot");
    doc.InsertEndChild(root);
    for (const auto& kv : values_) {
        tinyxml2::XMLElement* e = doc.NewElement("entry");
        e->SetAttribute("key", kv.first.c_str());
        e->SetAttribute("value", kv.second.c_str());
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminating zero, which must not reach the file; the test keeps a size
    // of 0 from becoming -1 and then a huge size_t.
    std::string text(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
    if (!FileUtils::getInstance()->writeFileAtomically(path, text)) {
        log("[ERROR] cannot write the settings file %s", path.c_str());
        return false;
    }
    // Cleared only after the write succeeded, so a failed flush is tried in full by the next one.
    changed_ = false;
    return true;
}

}  // namespace eng
