/*
 * Keeps a fill colour as separate RGB and opacity fields behind the RGBAProtocol accessors, while
 * the layer's size stays in the inherited content size.
 */
#pragma once
// A layer filled with one colour (headless: the colour is only recorded).
#include "engine/Color4B.h"
#include "engine/Layer.h"
#include "engine/RGBAProtocol.h"

namespace eng {

class LayerColor : public Layer, public RGBAProtocol {
public:
    // Transparent black, window-sized.
    static LayerColor* create();
    // Window-sized.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void setColor(const Color3B& color) override { color_ = color; }
    const Color3B& getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

    // Passes the other side on unchanged from contentSize_: on a 100 by 50 layer, changeWidth(30)
    // gives 30 by 50.
    void changeWidth(float width) { setContentSize(Size(width, contentSize_.height)); }
    void changeHeight(float height) { setContentSize(Size(contentSize_.width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

protected:
    LayerColor() = default;

    Color3B color_ = Color3B::black();
    // With the black above, a layer starts as transparent black until a colour and an opacity are
    // set.
    uint8_t opacity_ = 0;
};

}  // namespace eng
