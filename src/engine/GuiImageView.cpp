/*
 * Shows one texture from the texture cache, retained until another replaces it or the widget dies.
 */
#include "engine/GuiImageView.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {
namespace gui {

ImageView* ImageView::create() {
    ImageView* v = new ImageView;
    v->autorelease();
    return v;
}

ImageView::~ImageView() { releaseAndClear(texture_); }

bool ImageView::loadTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Leaving before any member changes keeps the picture, its name and the size in step.
    if (!texture) return false;
    assignRetained(texture_, texture);
    file_ = file;
    setContentSize(texture->getContentSize());
    return true;
}

}  // namespace gui
}  // namespace eng
