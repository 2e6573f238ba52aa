/*
 * Keeps a colour and an opacity on an otherwise plain node, which lets a dynamic_cast to
 * RGBAProtocol succeed on it. The setters only store.
 */
#pragma once
// A node with a colour and an opacity.
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

namespace eng {

class NodeRGBA : public Node, public RGBAProtocol {
public:
    static NodeRGBA* create() {
        NodeRGBA* n = new NodeRGBA;
        n->autorelease();
        return n;
    }
    void setColor(const Color3B& color) override { color_ = color; }
    const Color3B& getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

protected:
    NodeRGBA() = default;

    // A new node starts white and fully opaque.
    Color3B color_ = Color3B::white();
    uint8_t opacity_ = 255;
};

}  // namespace eng
