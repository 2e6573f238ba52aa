/*
 * Creates particle systems and fills their settings from a plist file. initWithFile reads and
 * parses the whole file into local values, checks each one through numberOf or its tag name, and
 * copies them to the members only after the last key has passed, so a failed read leaves the
 * object unchanged. The texture comes last and cannot make the read fail.
 */
#include "engine/ParticleSystem.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

// The number of a plist <integer> or <real> element.
bool numberOf(const tinyxml2::XMLElement* value, double& out) {
    if (!value || (std::strcmp(value->Name(), "integer") != 0 && std::strcmp(value->Name(), "real") != 0)) {
        return false;
    }
    const char* text = value->GetText();
    if (!text) return false;
    char* end = nullptr;
    // strtod signals overflow through errno without ever clearing it, so an old error would
    // otherwise reject a good number.
    errno = 0;
    double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')) ++end;
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

ParticleSystem* ParticleSystem::create() {
    ParticleSystem* p = new ParticleSystem;
    p->autorelease();
    return p;
}

ParticleSystem* ParticleSystem::createSnow() {
    ParticleSystem* p = create();
    p->setTotalParticles(kSnowParticles);
    return p;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* p = new ParticleSystem;
    if (!p->initWithFile(plistFile)) {
        // Deleted directly because the object has not been given to the autorelease pool yet.
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

ParticleSystem::~ParticleSystem() { releaseAndClear(texture_); }

void ParticleSystem::setTexture(Texture2D* texture) { assignRetained(texture_, texture); }

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string content;
    const std::string full = files->fullPathForFilename(plistFile);
    if (plistFile.empty() || !files->readFile(full, content)) {
        log("[ERROR] particle file %s: the file cannot be read (%s)", plistFile.c_str(), full.c_str());
        return false;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) {
        log("[ERROR] particle file %s:%d: %s", plistFile.c_str(), doc.ErrorLineNum(), doc.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* top = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = top ? top->FirstChildElement("dict") : nullptr;
    if (!dict) {
        log("[ERROR] particle file %s:%d: not a plist dictionary", plistFile.c_str(), top ? top->GetLineNum() : 1);
        return false;
    }
    // Starts from the current settings, so a key the file lacks keeps its present value.
    double total = totalParticles_, speed = speed_;
    std::string textureName;
    for (const tinyxml2::XMLElement* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const char* key = k->GetText() ? k->GetText() : "";
        // The value is the next element whatever its tag. A key with no value is followed by null
        // or by another key, and both fail the checks below for the names that are read.
        const tinyxml2::XMLElement* value = k->NextSiblingElement();
        bool ok = true;
        if (std::strcmp(key, "maxParticles") == 0) {
            // 4294967295 is the largest 32-bit unsigned value; the bounds keep the later cast in
            // range, and the floor test refuses fractions such as 1.5.
            ok = numberOf(value, total) && total >= 0.0 && total <= 4294967295.0 && total == std::floor(total);
        } else if (std::strcmp(key, "speed") == 0) {
            // The bound lies just below the largest float, so the cast to float stays finite.
            ok = numberOf(value, speed) && std::fabs(speed) <= 3.4e38;
        } else if (std::strcmp(key, "textureFileName") == 0) {
            ok = value && std::strcmp(value->Name(), "string") == 0;
            if (ok) textureName = value->GetText() ? value->GetText() : "";
        }
        if (!ok) {
            log("[ERROR] particle file %s:%d: a bad value for \"%s\"", plistFile.c_str(), k->GetLineNum(), key);
            return false;
        }
    }
    file_ = plistFile;
    totalParticles_ = static_cast<unsigned int>(total);
    speed_ = static_cast<float>(speed);
    if (!textureName.empty()) {
        size_t slash = plistFile.find_last_of('/');
        // Built from the particle file's folder: "fx/snow.plist" with "snow.png" gives
        // "fx/snow.png".
        std::string path = (slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1)) + textureName;
        Texture2D* texture = TextureCache::getInstance()->addImage(path);
        if (!texture) log("[WARN] particle file %s: its texture %s cannot be loaded", plistFile.c_str(), path.c_str());
        // Also runs with null after a failed load, which drops a texture set earlier. Without a
        // texture name in the file, the earlier one stays.
        setTexture(texture);
    }
    return true;
}

}  // namespace eng
