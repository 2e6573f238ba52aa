/*
 * Looks up rendered text by a string key and renders it only on a miss; CreateSprite goes through
 * AddString, so each new sprite sits on a shared texture. The dictionary is created and retained
 * with the one shared object and let go with it. Textures stay until a removal call or the purge
 * drops them.
 */
#include "ui/LiteralTextureCache.h"

#include <vector>

#include "engine/Dictionary.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {
LiteralTextureCache* g_literalCache = nullptr;
}

LiteralTextureCache* LiteralTextureCache::SharedLiteralTextureCache() {
    if (!g_literalCache) g_literalCache = new LiteralTextureCache;
    return g_literalCache;
}

void LiteralTextureCache::PurgeLiteralTextureCache() {
    LiteralTextureCache* cache = g_literalCache;
    // The pointer is cleared before the release, so a call made while the cache is being destroyed
    // cannot be handed the dying object.
    g_literalCache = nullptr;
    if (cache) cache->release();
}

LiteralTextureCache::LiteralTextureCache() : mTextures(eng::Dictionary::create()) { mTextures->retain(); }

LiteralTextureCache::~LiteralTextureCache() {
    if (g_literalCache == this) g_literalCache = nullptr;
    eng::releaseAndClear(mTextures);
}

std::string LiteralTextureCache::KeyOf(const std::string& text, const std::string& font, float size) {
    return text + "_" + font + "_" + std::to_string(static_cast<long long>(size)) + font;
}

eng::Texture2D* LiteralTextureCache::AddString(const std::string& text, const std::string& font, float size) {
    const std::string key = KeyOf(text, font, size);
    if (auto* cached = dynamic_cast<eng::Texture2D*>(mTextures->objectForKey(key))) return cached;
    eng::Texture2D* texture = eng::Texture2D::createWithString(text, font, size);
    // A failed rendering is not stored, so the next call with this key tries again.
    if (!texture) return nullptr;
    mTextures->setObject(texture, key);
    return texture;
}

eng::Sprite* LiteralTextureCache::CreateSprite(const std::string& text, const std::string& font, float size) {
    eng::Texture2D* texture = AddString(text, font, size);
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

void LiteralTextureCache::RemoveUnusedString() {
    std::vector<std::string> unused;
    for (const auto& entry : *mTextures) {
        // A count of 1 is the dictionary's own reference, so no sprite uses the texture. The keys
        // are gathered first because removing entries inside the walk would change the dictionary
        // under its iterator.
        if (entry.object->retainCount() == 1) unused.push_back(entry.stringValue);
    }
    for (const std::string& key : unused) mTextures->removeObjectForKey(key);
}

void LiteralTextureCache::RemoveAllStrings() { mTextures->removeAllObjects(); }

unsigned int LiteralTextureCache::GetCount() const { return mTextures->count(); }
