/*
 * Keeps one texture per resolved path and hands it to callers as a borrowed pointer. Loads,
 * lookups and removal by path go through keyFor, so different spellings that resolve to one full
 * path meet in one entry. The map holds the reference a texture is created with, and each removal
 * takes the entry out before it gives that reference up. Asynchronous loads run the same addImage
 * later, through the scheduler.
 */
#include "engine/TextureCache.h"

#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"

namespace eng {
namespace {

TextureCache* g_textureCache = nullptr;

// A pending asynchronous load; releases its target however the load ends.
struct PendingLoad {
    std::string path;
    // May be null: the texture then only goes into the cache and nobody is called.
    Ref* target;
    CallFuncOSelector selector;
    ~PendingLoad() {
        if (target) target->release();
    }
};

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_textureCache) g_textureCache = new TextureCache;
    return g_textureCache;
}

void TextureCache::destroyInstance() {
    delete g_textureCache;
    g_textureCache = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string key = keyFor(path);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Image* image = Image::create();
    // A failed load stores nothing, so the next call for the same path tries the file again.
    if (!image->initWithImageFile(key)) return nullptr;
    Texture2D* texture = new Texture2D;  // owned by the cache alone
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, CallFuncOSelector selector) {
    if (target) target->retain();
    // Copies of the lambda share this one object, so the single retain above is matched by a
    // single release when the last copy goes, even if the function is dropped without running.
    auto pending = std::shared_ptr<PendingLoad>(new PendingLoad{path, target, selector});
    Director::getInstance()->getScheduler()->performFunctionInMainThread([pending] {
        // The instance is looked up when the load runs instead of being captured, as the cache may
        // have been destroyed and made anew since the request.
        Texture2D* texture = TextureCache::getInstance()->addImage(pending->path);
        if (pending->target && pending->selector) (pending->target->*pending->selector)(texture);
    });
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The map is ordered by path, so finding a texture by pointer means a linear search; null or a
    // texture not in the cache matches nothing.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = textures_.find(keyFor(path));
    if (it == textures_.end()) return;
    Texture2D* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->retainCount() == 1) {
            // The pointer is copied out first because erase destroys the entry that holds it.
            Texture2D* texture = it->second;
            it = textures_.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> old;
    // The member map is empty before the first release, so whatever a release sets off finds no
    // entry that is about to go.
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
}

std::vector<std::string> TextureCache::cachedKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : textures_) keys.push_back(entry.first);
    return keys;
}

void TextureCache::dumpCachedTextureInfo() const {
    for (const auto& entry : textures_) {
        log("[INFO] texture \"%s\" rc=%u %dx%d", entry.first.c_str(), entry.second->retainCount(),
            entry.second->getPixelsWide(), entry.second->getPixelsHigh());
    }
    log("[INFO] textures in the cache: %zu", textures_.size());
}

}  // namespace eng
