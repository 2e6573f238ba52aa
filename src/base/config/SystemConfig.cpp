/*
 * Creates the shared settings object on first request and fills it from the configuration file.
 * LoadConfigXML parses the file text and takes the SDK type, the statistics switch and the version
 * number in that order, each stored as soon as it is read, so a failure part way keeps the earlier
 * values and leaves the later ones as they were. The addresses start from the build defaults and
 * are not changed by that read; LoadNetById replaces the game address, port and update URL from an
 * element its caller supplies.
 */
#include "base/config/SystemConfig.h"

#include <tinyxml2.h>

#include "base/utils/MiscUtil.h"
#include "base/utils/StringTool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"

#ifndef GAME_DEFAULT_SERVER_HOST
// A build may define either default itself; the host fills both mLoginIp and mIp when the object
// is constructed.
#define GAME_DEFAULT_SERVER_HOST "127.0.0.1"
#endif
#ifndef GAME_DEFAULT_UPDATE_URL
#define GAME_DEFAULT_UPDATE_URL "http://127.0.0.1:8041/index.php"
#endif

namespace {

const char* const kConfigFile = "config.xml";
const char* const kErrorTitle = "error";

void showError(const std::string& text) { eng::MessageBox(text, kErrorTitle); }

// Reads the integer element `name` of `parent` into `out`. On failure shows
// "can not get element NAME" (absent) or "can not read NAME TEXT" (not an
// integer) and answers false.
bool readIntElement(const tinyxml2::XMLElement* parent, const char* name, const char* textName, int& out) {
    // A null parent is reported like an absent element, so a caller may pass a lookup result
    // unchecked.
    const tinyxml2::XMLElement* e = parent ? parent->FirstChildElement(name) : nullptr;
    if (!e) {
        showError(std::string("can not get element ") + name);
        return false;
    }
    // An integer beyond 32 bits is unreadable, not wrapped.
    int value = 0;
    if (!StringTool::ParseInt32(e->GetText(), value)) {
        showError(std::string("can not read ") + textName + " TEXT");
        return false;
    }
    // Assigned only after a successful parse, so the caller's variable keeps its value on failure.
    out = value;
    return true;
}

// Reads the text element `name` of `parent`; an element without text fails
// with "can not read TEXTNAME TEXT".
bool readTextElement(const tinyxml2::XMLElement* parent, const char* name, const char* textName, std::string& out) {
    const tinyxml2::XMLElement* e = parent ? parent->FirstChildElement(name) : nullptr;
    if (!e) {
        showError(std::string("can not get element ") + name);
        return false;
    }
    // tinyxml2 answers null for an element with no text, and assigning null to a std::string is
    // undefined.
    const char* text = e->GetText();
    if (!text) {
        showError(std::string("can not read ") + textName + " TEXT");
        return false;
    }
    out = text;
    return true;
}

}  // namespace

SystemConfig* SystemConfig::sInstance = nullptr;

SystemConfig::SystemConfig()
    : mLoginIp(GAME_DEFAULT_SERVER_HOST), mIp(GAME_DEFAULT_SERVER_HOST), mUpdateUrl(GAME_DEFAULT_UPDATE_URL) {}

SystemConfig* SystemConfig::GetInstance() {
    if (!sInstance) sInstance = new SystemConfig();
    return sInstance;
}

// Pointers handed out earlier dangle after this; the reset to null lets the next GetInstance build
// a new object with default values.
void SystemConfig::DeleteInstance() {
    delete sInstance;
    sInstance = nullptr;
}

void SystemConfig::LoadConfigXML() {
    if (mReadConfigFile) return;

    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kConfigFile);
    unsigned long size = 0;
    unsigned char* data = files->getFileData(path, "r", &size);
    if (!data || size == 0) {
        // The buffer belongs to this method, so it is released even when it came back with size 0;
        // delete[] on null does nothing.
        delete[] data;
        MiscUtil::DetailErrorMessageBox("can not read config.xml", kErrorTitle, path, __FILE__, __LINE__);
        return;
    }
    // The size is passed explicitly, so the copy does not depend on a terminating zero in the
    // buffer.
    std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;

    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("[ERROR] SystemConfig: %s: %s", path.c_str(), doc.ErrorStr());
        MiscUtil::DetailErrorMessageBox("can not parse config.xml.syntax error", kErrorTitle, path, __FILE__,
                                        __LINE__);
        return;
    }

    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    int sdkType = 0;
    // A document without a root element also stops here, which is why root can be used without a
    // null test further down.
    if (!readIntElement(root, "sdk_type", "sdk_type", sdkType)) return;
    mSdkType = sdkType;

    const tinyxml2::XMLElement* stat = root->FirstChildElement("display_stat");
    if (!stat) {
        showError("can not get element display_stat");
        return;
    }
    bool displayStat = true;
    if (stat->QueryBoolText(&displayStat) != tinyxml2::XML_SUCCESS) {
        showError("can not read display_stat TEXT");
        return;
    }
    mDisplayStat = displayStat;

    int versionNo = 0;
    if (!readIntElement(root, "version_no", "version_no", versionNo)) return;
    mVersionNo = versionNo;

    LoadNetworkConfig(root);
    // Reached only when the three values above were read, so an early return lets a later call
    // start again from the file. A missing network element is reported but does not prevent this.
    mReadConfigFile = true;
}

void SystemConfig::LoadNetworkConfig(const tinyxml2::XMLElement* element) {
    if (!element) return;
    if (!element->FirstChildElement("network")) showError("can not find network");
}

void SystemConfig::LoadNetById(const tinyxml2::XMLElement* element, int id) {
    const tinyxml2::XMLElement* net = element ? element->FirstChildElement("net") : nullptr;
    if (!net) {
        showError("can not find network");
        return;
    }
    for (; net; net = net->NextSiblingElement("net")) {
        int netId = 0;
        // An id that cannot be parsed counts as 0, so a call with id 0 stops at the first such
        // entry.
        if (!StringTool::ParseInt32(net->Attribute("id"), netId)) netId = 0;
        if (netId == id) break;
    }
    // The loop ran out without a match: the current addresses stay and no message is shown.
    if (!net) return;

    std::string ip;
    if (!readTextElement(net, "ip", "ip", ip)) return;
    mIp = ip;
    int port = 0;
    if (!readIntElement(net, "port", "port", port)) return;
    mPort = port;
    std::string url;
    if (!readTextElement(net, "update_url", "url", url)) return;
    mUpdateUrl = url;
}
