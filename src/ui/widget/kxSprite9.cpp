/*
 * Stretches a picture over a rectangle by keeping a grid of vertices and cutting it into nine
 * slices at draw time. A new texture rectangle sets the grid's texture coordinates first and then
 * the content size, which sets the quad and from it the grid's positions. Drawing only reads this
 * stored state. Coordinates are divided by the texture's pixel size, so the texture has to be in
 * place before its rectangle is given.
 */
#include "ui/widget/kxSprite9.h"

#include <algorithm>

#include "base/utils/MiscUtil.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

kxSprite9* kxSprite9::Create() {
    kxSprite9* sprite = new kxSprite9;
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    return sprite;
}

kxSprite9::~kxSprite9() = default;

bool kxSprite9::init() {
    for (auto& column : mGrid) {
        for (kxSprite9Vertex& vertex : column) vertex.colour = eng::Color4B(255, 255, 255, 255);
    }
    return true;
}

bool kxSprite9::SetPropertyFrame(int frameId, const std::string& frameName) {
    if (frameId != SPRITE9_PRO_IMAGE) return false;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        MiscUtil::DetailErrorMessageBox(frameName, "Can not find sprite frame", "entity/widget/sprite9", __LINE__);
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

const char* kxSprite9::GetImageKeyDesc(int) {
    return "Image of sprite9";
}

void kxSprite9::SetSize(const eng::Size& size) {
    mFixedSize = size;
    mIsFixedSize = true;
    setContentSize(size);
}

void kxSprite9::setContentSize(const eng::Size& size) {
    eng::Sprite::setContentSize(size);
    mQuad.left = 0.0f;
    mQuad.bottom = 0.0f;
    mQuad.right = size.width;
    mQuad.top = size.height;
    updateTransform();
}

void kxSprite9::setTextureRect(const eng::Rect& rect, bool rotated, const eng::Size& untrimmedSize) {
    // Copied before the base call, which may set a size of its own. A fixed sprite gets back the
    // size it had just before, so a later setContentSize replaces the one given to SetSize.
    eng::Size current = contentSize_;
    eng::Sprite::setTextureRect(rect, rotated, untrimmedSize);
    setTextureCoords(rect);
    setContentSize(mIsFixedSize ? current : rect.size);
}

void kxSprite9::setTextureCoords(const eng::Rect& rect) {
    float width = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 0.0f;
    float height = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 0.0f;
    // Without a usable texture size the old coordinates stay, which also avoids a division by
    // zero.
    if (width <= 0.0f || height <= 0.0f) return;
    for (int i = 0; i < kGridSize; ++i) {
        // A picture at x 0, 48 wide, in a texture 64 wide gives u = 0, 0.25, 0.5 and 0.75.
        float u = (rect.origin.x + rect.size.width * static_cast<float>(i) / 3.0f) / width;
        float v = (rect.origin.y + rect.size.height * static_cast<float>(i) / 3.0f) / height;
        for (int j = 0; j < kGridSize; ++j) {
            mGrid[i][j].u = u;  // column i
            mGrid[j][i].v = v;  // row i
        }
    }
}

void kxSprite9::updateTransform() {
    float width = mQuad.right - mQuad.left;
    float height = mQuad.top - mQuad.bottom;
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            kxSprite9Vertex& vertex = mGrid[column][row];
            // These even thirds are not what is drawn: ComputeNineSlice takes colour and texture
            // coordinates from the grid and works out its own positions.
            vertex.x = mQuad.left + width * static_cast<float>(column) / 3.0f;
            vertex.y = mQuad.top - height * static_cast<float>(row) / 3.0f;
            vertex.z = mVertexZ;
        }
    }
}

void kxSprite9::draw() {
    if (!texture_) {
        // Otherwise GetDrawnVertices would still answer the slices of an earlier texture.
        mDrawnVertices.clear();
        return;
    }
    eng::Size pixels(static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh()));
    mDrawnVertices = ComputeNineSlice(mGrid, mQuad, contentSize_, pixels, mVertexZ);
}

std::vector<kxSprite9Vertex> kxSprite9::ComputeNineSlice(const kxSprite9Vertex (&grid)[kGridSize][kGridSize],
                                                         const kxSprite9Quad& quad, eng::Size contentSize,
                                                         eng::Size texturePixels, float z) {
    float w = std::min(contentSize.width, texturePixels.width);
    float h = std::min(contentSize.height, texturePixels.height);
    float a = grid[1][0].u;
    float b = grid[0][1].v;
    // The outer columns keep their width and the middle takes the rest: with a at 1/3, a texture
    // 90 wide and a content and quad 300 wide, w is 90 and the edges fall at 0, 30, 270 and 300.
    float xs[kGridSize] = {quad.left, quad.left + a * w, quad.right - a * w, quad.right};
    // Crossed inner edges meet halfway, leaving the middle column no width: with a at 0.75 and w
    // and the quad both 40, the edges 30 and 10 both become 20.
    if (xs[1] > xs[2]) xs[1] = xs[2] = (xs[1] + xs[2]) / 2.0f;
    float ys[kGridSize] = {quad.top, quad.top - b * h, quad.bottom + b * h, quad.bottom};
    // y grows upwards while the rows run down, so crossing is the opposite comparison here.
    if (ys[1] < ys[2]) ys[1] = ys[2] = (ys[1] + ys[2]) / 2.0f;

    auto vertexAt = [&](int column, int row) {
        kxSprite9Vertex v = grid[column][row];
        v.x = xs[column];
        v.y = ys[row];
        v.z = z;
        return v;
    };
    std::vector<kxSprite9Vertex> out;
    out.reserve(kVertexCount);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            kxSprite9Vertex topLeft = vertexAt(column, row);
            kxSprite9Vertex bottomLeft = vertexAt(column, row + 1);
            kxSprite9Vertex topRight = vertexAt(column + 1, row);
            kxSprite9Vertex bottomRight = vertexAt(column + 1, row + 1);
            out.insert(out.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
        }
    }
    return out;
}
