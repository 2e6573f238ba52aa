/*
 * Walks a node tree recursively, parent before children, and passes through nodes that have no
 * opacity of their own.
 */
#include "battle/maps/kxTreeAlphaCtl.h"

#include <algorithm>
#include <cstdint>

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

void kxTreeAlphaCtl::visitObject(eng::Ref* object) {
    auto* node = dynamic_cast<eng::Node*>(object);
    if (!node) return;
    if (auto* rgba = dynamic_cast<eng::RGBAProtocol*>(node)) {
        // Clamped before the cast: 1.5 gives 255, and 0.5 gives 127.5, cut to 127.
        const float value = std::min(std::max(mFactor, 0.0f), 1.0f) * 255.0f;
        rgba->setOpacity(static_cast<uint8_t>(value));
    }
    for (eng::Ref* child : *node->getChildren()) visitObject(child);
}
