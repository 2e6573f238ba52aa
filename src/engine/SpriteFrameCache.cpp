/*
 * Parses plist sprite sheets into named frames and looks them up, replaces them and removes them
 * by name. Loading runs through addSheet, which reads and parses the sheet, picks and loads its
 * texture, then registers each valid entry through addSpriteFrame. The map of frames holds one
 * reference per entry, while the map of sheets holds only names, filed under the sheet's full path
 * so that a sheet can be unloaded as a group. Lookups hand out borrowed pointers.
 */
#include "engine/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

SpriteFrameCache* g_frameCache = nullptr;

// Numbers of a plist geometry text such as "{{1,2},{3,4}}" or "{1,2}".
bool parseNumbers(const char* text, size_t expected, std::vector<float>& out) {
    // Callers reuse one vector for several texts, so numbers from the previous one must go first.
    out.clear();
    if (!text) return false;
    const char* p = text;
    while (*p) {
        // Braces, commas and spaces are all plain separators and nesting is not checked:
        // "{{1,2},{3,4}}" gives 1, 2, 3, 4.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // Nothing was consumed, so the text is not a number; going on would loop forever at the
        // same place.
        if (end == p) return false;
        out.push_back(v);
        p = end;
    }
    return out.size() == expected;
}

// The value element that follows <key>name</key> in a plist dict, or null.
const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, const char* name) {
    // A null dict gives a null result, so lookups can be chained without a check between them, as
    // for the texture name inside "metadata".
    for (const tinyxml2::XMLElement* k = dict ? dict->FirstChildElement("key") : nullptr; k;
         k = k->NextSiblingElement("key")) {
        const char* text = k->GetText();
        if (text && std::strcmp(text, name) == 0) return k->NextSiblingElement();
    }
    return nullptr;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended: "ui/heroes.plist" gives "ui/", and
    // "heroes.plist" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frameCache) g_frameCache = new SpriteFrameCache;
    return g_frameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_frameCache;
    // Cleared so that a later getInstance builds a new, empty cache.
    g_frameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addSheet(plist, &textureFile);
}

int SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile) {
    FileUtils* files = FileUtils::getInstance();
    // The full path is the key in sheets_; removal and isSheetLoaded resolve the name the same way
    // to find it.
    std::string full = files->fullPathForFilename(plist);
    std::string content;
    if (!files->readFile(full, content)) {
        log("[ERROR] sprite sheet %s: the file cannot be read (%s)", plist.c_str(), full.c_str());
        return 0;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) {
        log("[ERROR] sprite sheet %s:%d: %s", plist.c_str(), doc.ErrorLineNum(), doc.ErrorStr());
        return 0;
    }
    const tinyxml2::XMLElement* top = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* root = top ? top->FirstChildElement("dict") : nullptr;
    const tinyxml2::XMLElement* frames = dictValue(root, "frames");
    if (!frames || std::strcmp(frames->Name(), "dict") != 0) {
        log("[ERROR] sprite sheet %s:%d: no \"frames\" dictionary", plist.c_str(),
            root ? root->GetLineNum() : 1);
        return 0;
    }
    std::string texturePath;
    if (textureFile) {
        texturePath = *textureFile;
    } else {
        const tinyxml2::XMLElement* meta = dictValue(root, "metadata");
        const tinyxml2::XMLElement* name = dictValue(meta, "textureFileName");
        if (name && name->GetText()) {
            texturePath = folderOf(plist) + name->GetText();
        } else {
            texturePath = plist;
            size_t dot = texturePath.find_last_of('.');
            // A dot counts as the extension only when no slash follows it: "ui/hero.plist" becomes
            // "ui/hero.png", but "v1.2/hero" becomes "v1.2/hero.png".
            if (dot != std::string::npos && texturePath.find('/', dot) == std::string::npos) texturePath.erase(dot);
            texturePath += ".png";
        }
    }
    // Loaded before any frame is made, so a missing texture leaves the cache unchanged.
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("[ERROR] sprite sheet %s: its texture %s cannot be loaded", plist.c_str(), texturePath.c_str());
        return 0;
    }

    int added = 0;
    std::vector<float> n;
    for (const tinyxml2::XMLElement* k = frames->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const char* frameName = k->GetText();
        const tinyxml2::XMLElement* entry = k->NextSiblingElement();
        if (!frameName || !entry || std::strcmp(entry->Name(), "dict") != 0) {
            log("[ERROR] sprite sheet %s:%d: a frame entry without its dictionary", plist.c_str(), k->GetLineNum());
            continue;
        }
        const tinyxml2::XMLElement* rectValue = dictValue(entry, "frame");
        if (!rectValue || !parseNumbers(rectValue->GetText(), 4, n)) {
            log("[ERROR] sprite sheet %s:%d: frame \"%s\" has no valid \"frame\" rectangle", plist.c_str(),
                entry->GetLineNum(), frameName);
            continue;
        }
        Rect rect(n[0], n[1], n[2], n[3]);
        const tinyxml2::XMLElement* rotatedValue = dictValue(entry, "rotated");
        // A plist boolean is an empty element, so its value is the element's name, not its text.
        bool rotated = rotatedValue && std::strcmp(rotatedValue->Name(), "true") == 0;
        Point offset;
        const tinyxml2::XMLElement* offsetValue = dictValue(entry, "offset");
        // An unreadable optional value keeps the default without a log line; n is read only after
        // the count of 2 is confirmed.
        if (offsetValue && parseNumbers(offsetValue->GetText(), 2, n)) offset = Point(n[0], n[1]);
        Size source = rect.size;
        const tinyxml2::XMLElement* sourceValue = dictValue(entry, "sourceSize");
        if (sourceValue && parseNumbers(sourceValue->GetText(), 2, n)) source = Size(n[0], n[1]);
        SpriteFrame* frame = new SpriteFrame;  // owned by the cache alone
        frame->init(texture, rect, rotated, offset, source);
        addSpriteFrame(frame, frameName);
        // Drops the reference from new, leaving the one addSpriteFrame took. An autoreleased frame
        // would hold an extra one for a while and not count as unused.
        frame->release();
        // The record appears with the first valid frame, so a sheet that yields none does not
        // count as loaded.
        sheets_[full].insert(frameName);
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released: when the same frame is added again under its
    // name, releasing first could destroy it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        SpriteFrame* old = it->second;
        it->second = frame;
        old->release();
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed; a caller that needs the frame beyond its removal from the cache
    // must retain it.
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(FileUtils::getInstance()->fullPathForFilename(plist));
    if (sheet == sheets_.end()) return;
    std::set<std::string> names;
    // The names move to a local set so that the sheet's record can be erased before the loop;
    // names already gone are passed over.
    names.swap(sheet->second);
    sheets_.erase(sheet);
    for (const std::string& name : names) removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the cache's own reference, so no one else holds the frame.
        if (it->second->retainCount() == 1) {
            SpriteFrame* frame = it->second;
            it = frames_.erase(it);
            frame->release();
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> old;
    // Emptying the member first means the frames are released while the cache already shows none.
    old.swap(frames_);
    sheets_.clear();
    for (auto& entry : old) entry.second->release();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    return sheets_.count(FileUtils::getInstance()->fullPathForFilename(plist)) > 0;
}

}  // namespace eng
