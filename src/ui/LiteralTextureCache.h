#pragma once
// The process-wide cache of rendered characters: one texture per (text, font,
// size), so a character drawn twice in the same font and size is rendered
// once. The key of (A, Thonburi, 32) is "A_Thonburi_32Thonburi": the text,
// "_", the font, "_", the size's integer part, and the font again; sizes with
// the same integer part share the texture rendered first. The cache is the
// only owner of a texture until sprites use it.
#include <string>

#include "engine/Ref.h"

namespace eng {
class Dictionary;
class Sprite;
class Texture2D;
}  // namespace eng

class LiteralTextureCache : public eng::Ref {
public:
    static LiteralTextureCache* SharedLiteralTextureCache();
    // Deletes the cache (and with it every texture only it holds).
    static void PurgeLiteralTextureCache();

    static std::string KeyOf(const std::string& text, const std::string& font, float size);

    // The cached texture of the key; on a miss the text is rendered in that
    // font and size and kept. Null when it cannot be rendered (a size of 0 or less).
    eng::Texture2D* AddString(const std::string& text, const std::string& font, float size);
    // A new autoreleased sprite on AddString's texture; null when there is none.
    eng::Sprite* CreateSprite(const std::string& text, const std::string& font, float size);
    // Drops every texture that only the cache holds.
    void RemoveUnusedString();
    void RemoveAllStrings();
    unsigned int GetCount() const;

    ~LiteralTextureCache() override;

private:
    LiteralTextureCache();

    eng::Dictionary* mTextures;
};
