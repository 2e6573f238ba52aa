/*
 * Builds sprites from image files, textures or frames and keeps texture, shown rectangle and
 * content size in step. Files and textures go through initWithTexture(), frames through
 * setDisplayFrame(), and both end in setTextureRect(), which sets the size and works out where the
 * picture sits in it. The sprite holds its own references to the texture and the frame until they
 * are replaced or it is destroyed.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite::Sprite() { anchorPoint_ = Point(0.5f, 0.5f); }

Sprite::~Sprite() {
    releaseAndClear(frame_);
    releaseAndClear(texture_);
}

Sprite* Sprite::create() {
    Sprite* s = new Sprite;
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& imageFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* s = new Sprite;
    s->initWithTexture(texture, rect);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* s = new Sprite;
    s->setDisplayFrame(frame);
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        log("[ERROR] sprite: no sprite frame named \"%s\"", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    assignRetained(texture_, texture);
    setTextureRect(rect, false, rect.size);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture again keeps the current rectangle and frame; a null one leaves an
    // empty 0 x 0 sprite.
    if (texture == texture_) return;
    assignRetained(texture_, texture);
    releaseAndClear(frame_);
    setTextureRect(texture ? Rect(Point(), texture->getContentSize()) : Rect());
}

// Content of 100 x 80, a rectangle of 60 x 40 and a frame offset of (5, -10) give 20 + 5 and 20 -
// 10, so the rectangle starts at (25, 10).
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    // The visible rectangle is centred in the untrimmed size, moved by the frame's offset.
    offsetPosition_ = Point((untrimmedSize.width - rect.size.width) / 2.0f + frameOffset_.x,
                            (untrimmedSize.height - rect.size.height) / 2.0f + frameOffset_.y);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained first because the frame may be the one already shown, and frame_ may hold its last
    // reference.
    frame->retain();
    assignRetained(texture_, frame->getTexture());
    releaseAndClear(frame_);
    frame_ = frame;
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // The offset belongs to this frame alone; once cleared, it does not shift a rectangle set
    // later by setTextureRect().
    frameOffset_ = Point();
}

}  // namespace eng
