/*
 * A layer with a colour, an opacity and a size of its own; the shorter create() calls fill in
 * transparent black and the window size.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"

namespace eng {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = new LayerColor;
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    color_ = color.rgb();
    opacity_ = color.a;
    // Has to follow Layer::init(), which sets the window size and would otherwise overwrite this
    // one.
    setContentSize(Size(width, height));
    return true;
}

}  // namespace eng
