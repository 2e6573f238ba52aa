/*
 * Gathers the lookups and small display steps that the friend screens share, and keeps no state of
 * its own here. Role data is reached through the current player, and portraits go from a portrait
 * number to a frame name and then to a cached sprite frame. Missing players, labels, sprites or
 * frames give null, empty text or false, so callers can pass on what they have.
 */
#include "screens/friends/cvFriendScreens.h"

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvRolePortrait.h"

// Null means either that there is no player or that the player has no summary for this id; callers
// treat both alike.
cvRoleCache* cvFriendScreens::RoleCache(int roleId) {
    kxPlayer* player = Player();
    return player ? player->GetRoleCacheById(roleId) : nullptr;
}

eng::Node* cvFriendScreens::OpenNode(const char* className) { return kxUIMgr::OpenByClassName(className); }

std::string cvFriendScreens::TextOf(const eng::Label* label) { return label ? label->getString() : std::string(); }

std::string cvFriendScreens::Number(int value) { return std::to_string(value); }

std::string cvFriendScreens::ShownId(int roleId) {
    // The id is widened before the addition, so an id near the top of the int range cannot
    // overflow.
    return std::to_string(static_cast<long long>(roleId) + kShownIdOffset);
}

// On false the sprite keeps its earlier frame, which is why ShowRowPortrait hides it beforehand.
bool cvFriendScreens::SetPortrait(eng::Sprite* sprite, int portrait) {
    const char* name = cvRolePortrait::FrameName(portrait);
    if (!sprite || !name) return false;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) return false;
    sprite->setDisplayFrame(frame);
    return true;
}

// The sprite is hidden and made white first, so a failed lookup cannot leave the previous player's
// picture or tint on a reused row. It is shown again only once a new frame has been set.
void cvFriendScreens::ShowRowPortrait(eng::Sprite* sprite, const cvRoleCache* cache) {
    if (!sprite) return;
    sprite->setVisible(false);
    sprite->setColor(eng::Color3B::white());
    if (cache && SetPortrait(sprite, cache->getPortrait())) sprite->setVisible(true);
}

// The delegate is attached last, after the text and limits are set. Null is returned when no box
// could be added, so callers must check before using it.
eng::EditBox* cvFriendScreens::AddInputBox(eng::Node* node, eng::EditBoxDelegate* delegate) {
    eng::EditBox* box = kxCcbControl::AddEditBoxTo(node);
    if (!box) return nullptr;
    box->setText("");
    box->setPlaceHolder("");
    box->setMaxLength(kInputMaxLength);
    box->setFontColor(eng::Color3B(0, 0, 0));
    box->setInputMode(eng::EditBoxInputMode::Any);
    box->setDelegate(delegate);
    return box;
}
