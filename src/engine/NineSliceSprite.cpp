/*
 * Holds a retained sprite frame, its cap insets and the size the picture should take. The
 * factories all end in createWithSpriteFrame, which sets the frame and then the insets, and they
 * return null when there is no texture or frame to show. Until a size is set from outside, the
 * content size follows the frame; after that preferredSizeSet_ keeps it fixed.
 */
#include "engine/NineSliceSprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

NineSliceSprite::NineSliceSprite() { anchorPoint_ = Point(0.5f, 0.5f); }

NineSliceSprite::~NineSliceSprite() { releaseAndClear(frame_); }

NineSliceSprite* NineSliceSprite::create() {
    NineSliceSprite* s = new NineSliceSprite;
    s->autorelease();
    return s;
}

NineSliceSprite* NineSliceSprite::create(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())));
}

NineSliceSprite* NineSliceSprite::create(const std::string& imageFile, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithSpriteFrame(frame, Rect());
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    NineSliceSprite* s = create();
    s->setSpriteFrame(frame);
    // A default rectangle from the shorter overloads is stored as it is; nothing here turns it
    // into a centre area.
    s->capInsets_ = capInsets;
    return s;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrameName(frameName, Rect());
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        log("[ERROR] nine-slice sprite: no sprite frame named \"%s\"", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    assignRetained(frame_, frame);
    originalSize_ = frame->getOriginalSize();
    // The field is written directly, because setContentSize would raise the flag and stop later
    // frames from setting the size. With no size set, a 40x20 frame gives 40x20; after a preferred
    // size of 100x50, the same frame changes only originalSize_.
    if (!preferredSizeSet_) contentSize_ = originalSize_;
    return true;
}

void NineSliceSprite::setPreferredSize(const Size& size) { setContentSize(size); }

void NineSliceSprite::setContentSize(const Size& size) {
    // Raised even when the size equals the picture's own, and nothing here lowers it again.
    preferredSizeSet_ = true;
    NodeRGBA::setContentSize(size);
}

}  // namespace eng
