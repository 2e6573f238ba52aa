/*
 * Fills one ranking row for a role id from two caches of the player: the role summary gives name,
 * portrait and fighting power, the rank cache gives the rank. ShowPlayerInfo is the entry point
 * and hands the two numbers to SetZhanDouLiNum and SetRankNum, which draw them with image digits.
 * A row can be filled again for another player, so the parts that add child nodes remove the
 * earlier ones first.
 */
#include "screens/arena/cvRankListLineLayer.h"

#include <string>

#include "battle/view/BattleScreens.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/arena/ArenaScreens.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/cvRankRoleCache.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/widget/cvRolePortrait.h"

KX_REGISTER_LOADER("cvRankListLineLayer", cvRankListLineLayerLoader)

namespace {

constexpr const char* kPowerDigits = "img/unpackimg/num/stamina_num.png";

}  // namespace

cvRankListLineLayer* cvRankListLineLayer::create() { return kxNewScreen<cvRankListLineLayer>(); }

cvRankListLineLayer::~cvRankListLineLayer() {
    kxReleaseMembers(mLabelName, mSprHeadIconBg, mNodeZandouli, mNodeRankNum);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kHeadSheet);
}

bool cvRankListLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelName) || KX_BIND(name, node, mSprHeadIconBg) ||
           KX_BIND(name, node, mNodeZandouli) || KX_BIND(name, node, mNodeRankNum);
}

eng::MenuSelector cvRankListLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvRankListLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRankListLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The head frames must be in the shared cache before ShowPlayerInfo looks one up by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kHeadSheet);
}

void cvRankListLineLayer::ShowPlayerInfo(int roleId) {
    kxPlayer* player = ScreenKit::Player();
    cvRoleCache* role = player ? player->GetRoleCacheById(roleId) : nullptr;
    if (!role) {
        if (mLabelName) mLabelName->setString("unknown player");
        return;
    }
    if (mLabelName) mLabelName->setString(role->getName());
    cvRankCacheMgr* ranks = player->GetRankCacheMgr();
    cvRankRoleCache* entry = ranks ? ranks->GetRoleRankDataById(roleId) : nullptr;
    // A role without a rank entry gets rank 0, which hides all four marks and draws no digits.
    const int rank = entry ? entry->getrank() : 0;
    if (mRootNode) {
        for (int i = 0; i < 4; ++i) {
            eng::Node* mark = mRootNode->getChildByTag(kFirstMarkTag + i);
            // Marks 0 to 2 stand for ranks 1 to 3 exactly, and the last one takes every rank from
            // 4 up. Rank 2 shows only tag 1002; rank 7 shows only tag 1004.
            if (mark) mark->setVisible(rank == i + 1 || (i == 3 && rank > 3));
        }
    }
    if (mSprHeadIconBg) {
        // The head of the player shown before goes first; if no frame is found for the new one,
        // the background stays empty.
        mSprHeadIconBg->removeAllChildren();
        const char* frameName = cvRolePortrait::FrameName(role->getPortrait());
        eng::SpriteFrame* frame = frameName ? eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName) : nullptr;
        if (eng::Sprite* head = frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr) {
            const eng::Size bg = mSprHeadIconBg->getContentSize();
            // The head sits 8 units right of the background's middle: a width of 100 puts it at x
            // 58.
            head->setPosition(bg.width / 2.0f + 8.0f, bg.height / 2.0f);
            head->setScale(0.3f);
            mSprHeadIconBg->addChild(head);
        }
    }
    SetZhanDouLiNum(role->getFight());
    SetRankNum(rank);
}

void cvRankListLineLayer::SetZhanDouLiNum(int value) {
    if (!mNodeZandouli) return;
    eng::LabelAtlas* label = battle_screens::DigitLabel(std::to_string(value), kPowerDigits, 21, 30);
    mNodeZandouli->removeAllChildren();
    mNodeZandouli->addChild(label);
    // Anchored at its left edge, the number starts at the node and grows to the right with more
    // digits.
    label->setAnchorPoint(eng::Point(0.0f, 0.5f));
}

void cvRankListLineLayer::SetRankNum(int rank) {
    if (!mNodeRankNum) return;
    const std::string digits = rank > 0 ? std::to_string(rank) : std::string();
    mNodeRankNum->removeAllChildren();
    eng::Node* holder = eng::Node::create();
    mNodeRankNum->addChild(holder);
    // Each digit is a label of its own, so that the spacing is a fixed 30 units.
    for (size_t k = 0; k < digits.size(); ++k) {
        eng::LabelAtlas* digit = battle_screens::DigitLabel(std::string(1, digits[k]), kRankDigits, 53, 64);
        digit->setPosition(30.0f * static_cast<float>(k), 0.0f);
        holder->addChild(digit);
    }
    // The holder moves left as digits are added. Rank 12 has its digits at 0 and 30 and the holder
    // at 2 * (6 - 29) = -46; a single digit puts the holder at -26.
    holder->setPosition(DigitNodeX(static_cast<int>(digits.size())), -34.0f);
}
