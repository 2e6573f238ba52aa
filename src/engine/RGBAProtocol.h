#pragma once
// Nodes that carry a colour and an opacity (sprites, labels, colour layers)
// implement this; code that tints or fades "whatever supports it" tests for it.
#include <cstdint>

#include "engine/Color3B.h"

namespace eng {

class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual void setColor(const Color3B& color) = 0;
    virtual const Color3B& getColor() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;
};

}  // namespace eng
