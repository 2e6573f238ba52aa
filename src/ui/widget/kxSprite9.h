#pragma once
// A sprite drawn as a three-by-three grid of slices of its picture, so that it
// can be stretched to any size with its corners kept. The grid's 4 x 4
// vertices (columns left to right, rows top to bottom) carry the texture
// coordinates of the picture's edges and thirds. Drawing only computes the 54
// vertices of the nine slices (`ComputeNineSlice`, a pure function); nothing
// is drawn headless.
#include <string>
#include <vector>

#include "engine/Color4B.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

enum SPRITE9_PRO_FRAMEID { SPRITE9_PRO_IMAGE = 0 };

struct kxSprite9Vertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    eng::Color4B colour;
    float u = 0.0f, v = 0.0f;
};

// The edges of the sprite's quad, in the sprite's space.
struct kxSprite9Quad {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class kxSprite9 : public eng::Sprite, public eng::TouchDelegate {
public:
    static constexpr int kGridSize = 4;
    static constexpr int kVertexCount = 54;

    // A new sprite with its grid set up; not autoreleased (the caller owns it).
    static kxSprite9* Create();
    ~kxSprite9() override;
    bool init() override;

    // Shows the sprite frame of that name (frame id SPRITE9_PRO_IMAGE); a
    // missing frame is reported and changes nothing (answers false).
    bool SetPropertyFrame(int frameId, const std::string& frameName);
    static const char* GetClassName() { return "kxSprite9"; }
    static const char* GetImageKeyDesc(int frameId);

    // Content size := size, kept when a new texture rectangle comes.
    void SetSize(const eng::Size& size);
    void SetIsFixedSize(bool fixed) { mIsFixedSize = fixed; }
    bool GetIsFixedSize() const { return mIsFixedSize; }

    // The quad spans the whole content size.
    void setContentSize(const eng::Size& size) override;
    void setTextureRect(const eng::Rect& rect, bool rotated, const eng::Size& untrimmedSize) override;
    using eng::Sprite::setTextureRect;
    // The grid's texture coordinates: u at the rectangle's left edge, thirds
    // and right edge, v at its top edge, thirds and bottom edge.
    virtual void setTextureCoords(const eng::Rect& rect);
    // The grid's positions at the thirds of the quad.
    virtual void updateTransform();
    // Computes the nine slices' vertices (none without a texture).
    void draw() override;

    const kxSprite9Vertex& GetGridVertex(int column, int row) const { return mGrid[column][row]; }
    const kxSprite9Quad& GetQuad() const { return mQuad; }
    // The vertices of the last draw.
    const std::vector<kxSprite9Vertex>& GetDrawnVertices() const { return mDrawnVertices; }

    // The 54 vertices (two triangles per slice, slices row by row from the
    // top-left) for a quad, a content size (each clamped to the texture's
    // pixel size), the grid and the vertex z.
    static std::vector<kxSprite9Vertex> ComputeNineSlice(const kxSprite9Vertex (&grid)[kGridSize][kGridSize],
                                                         const kxSprite9Quad& quad, eng::Size contentSize,
                                                         eng::Size texturePixels, float z);

protected:
    kxSprite9() = default;

    kxSprite9Vertex mGrid[kGridSize][kGridSize];
    kxSprite9Quad mQuad;
    float mVertexZ = 0.0f;
    bool mIsFixedSize = false;
    eng::Size mFixedSize;
    std::vector<kxSprite9Vertex> mDrawnVertices;
};
