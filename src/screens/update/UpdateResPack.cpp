#include "screens/update/UpdateResPack.h"

#include <tinyxml2.h>

#include <climits>
#include <cstring>

#include "core/table/StringParsing.h"

UpdateResPack* UpdateResPack::create() {
    UpdateResPack* pack = new UpdateResPack;
    pack->autorelease();
    return pack;
}

namespace {

// The attribute's value, cut short and with control bytes shown as '?', for a
// log line or a tip: the text comes from the server.
std::string Shown(const char* text) {
    constexpr size_t kShown = 24;
    std::string out;
    for (const char* p = text; *p && out.size() < kShown; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        out += c < 0x20 || c == 0x7f ? '?' : *p;
    }
    if (std::strlen(text) > kShown) out += "...";
    return out;
}

// An absent attribute reads 0; a present one must read whole, at least `minimum`.
bool ReadNumber(const tinyxml2::XMLElement* element, const char* name, int minimum, int& out, std::string* problem) {
    const char* text = element->Attribute(name);
    if (!text) {
        out = 0;
        return true;
    }
    int value = 0;
    if (StringToIntChecked(text, value) && value >= minimum) {
        out = value;
        return true;
    }
    if (problem) *problem = std::string(name) + "=\"" + Shown(text) + "\"";
    return false;
}

}  // namespace

bool UpdateResPack::ParseFromXml(const tinyxml2::XMLElement* element, std::string* problem) {
    if (!element) return true;
    if (!ReadNumber(element, "size", 0, mSize, problem)) return false;
    if (!ReadNumber(element, "version", INT_MIN, mPartVersion, problem)) return false;
    if (!ReadNumber(element, "stageId", INT_MIN, mPartNo, problem)) return false;
    const char* path = element->Attribute("path");
    mPackName = path ? path : "";
    return true;
}

std::string UpdateResPack::GetDownUrl() const { return mPackUrl + "/" + mPackName; }
