/*
 * Wraps a text renderer as a child and copies its content size to the widget after each change.
 * Text can be set only once setProperty has succeeded.
 */
#include "engine/GuiLabelAtlas.h"

#include "engine/LabelAtlas.h"

namespace eng {
namespace gui {

LabelAtlas* LabelAtlas::create() {
    LabelAtlas* l = new LabelAtlas;
    l->autorelease();
    return l;
}

bool LabelAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startChar) {
    if (startChar.size() != 1) return false;
    // The `eng::` is needed: inside this namespace the plain name means the widget.
    eng::LabelAtlas* renderer =
        eng::LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, static_cast<unsigned char>(startChar[0]));
    if (!renderer) return false;
    // The old renderer goes only once the new one exists.
    if (renderer_) removeChild(renderer_, true);
    renderer_ = renderer;
    renderer_->setAnchorPoint(Point(0.0f, 0.0f));
    addChild(renderer_);
    setContentSize(renderer_->getContentSize());
    return true;
}

void LabelAtlas::setStringValue(const std::string& text) {
    if (!renderer_) return;
    renderer_->setString(text);
    setContentSize(renderer_->getContentSize());
}

const std::string& LabelAtlas::getStringValue() const {
    // Static, because the method answers a reference that must outlive the call.
    static const std::string kNone;
    return renderer_ ? renderer_->getString() : kNone;
}

}  // namespace gui
}  // namespace eng
