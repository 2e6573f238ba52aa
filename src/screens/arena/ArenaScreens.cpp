/*
 * Stateless helpers: the id pair stores a number directly in a node's user data pointer, and the
 * others turn a number into a portrait or a clock text.
 */
#include "screens/arena/ArenaScreens.h"

#include <cstdint>
#include <cstdio>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/widget/cvRolePortrait.h"

namespace arena_screens {

void SetId(eng::Node* node, int id) {
    if (node) node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(id)));
}

int IdOf(const eng::Node* node) {
    // Nothing is dereferenced or owned. A null node or unset data reads as 0, the same as a stored
    // id of 0.
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

bool ShowPortrait(eng::Sprite* sprite, int portrait) {
    const char* name = cvRolePortrait::FrameName(portrait);
    eng::SpriteFrame* frame = name ? eng::SpriteFrameCache::getInstance()->spriteFrameByName(name) : nullptr;
    if (!sprite || !frame) return false;
    sprite->setDisplayFrame(frame);
    return true;
}

std::string MinutesSeconds(int seconds) {
    // Negative time shows as 00:00. 125 gives 02:05, and an hour or more stays in minutes: 3600
    // gives 60:00.
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace arena_screens
