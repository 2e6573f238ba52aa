#pragma once
// The textures loaded from image files, one per file, under the file's full
// path as key. The cache retains each texture; a texture that only the cache
// holds (retain count 1) is unused and goes with `removeUnusedTextures`.
// Asynchronous loads complete at the start of a later frame, on the main
// thread, like every other load.
#include <map>
#include <string>
#include <vector>

#include "engine/Selectors.h"

namespace eng {

class Ref;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture and the instance (test reset and shut-down).
    static void destroyInstance();

    // The texture of the file, loaded on first use; null, with one log line,
    // when the file is missing or is not a PNG or JPEG image.
    Texture2D* addImage(const std::string& path);
    // Loads the texture at the start of the next frame and then calls
    // `selector` on `target` (retained until then) with the texture, or with
    // null when it cannot be loaded.
    void addImageAsync(const std::string& path, Ref* target, CallFuncOSelector selector);
    // The cached texture of a file (name or full path), or null; loads nothing.
    Texture2D* textureForKey(const std::string& path) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    void removeUnusedTextures();
    void removeAllTextures();
    size_t textureCount() const { return textures_.size(); }
    // The full paths of the cached textures, sorted.
    std::vector<std::string> cachedKeys() const;
    // Writes one log line per texture and a total.
    void dumpCachedTextureInfo() const;

private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& path) const;

    std::map<std::string, Texture2D*> textures_;
};

}  // namespace eng
