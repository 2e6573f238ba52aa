/*
 * Fills one cell of the constellation list from a constellation record. The layout reader binds
 * the button, label and icon and then loads the frame sheet, and SetDataInfo later writes the text
 * and looks the icon frame up by name. The button is kept disabled here and works as a picture
 * with two looks, which SetIconSel switches.
 */
#include "battle/maps/cvSkyMapLayer.h"

#include "battle/maps/StarSkyScreens.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/ConstellationInfo.h"

KX_REGISTER_LOADER("cvSkyMapLayer", cvSkyMapLayerLoader)

cvSkyMapLayer* cvSkyMapLayer::create() {
    cvSkyMapLayer* cell = new cvSkyMapLayer;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

cvSkyMapLayer::~cvSkyMapLayer() {
    eng::releaseAndClear(mBtnSelect);
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mSprIcon);
}

bool cvSkyMapLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnSelect) || KX_BIND(name, node, mLabName) ||
           KX_BIND(name, node, mSprIcon);
}

eng::MenuSelector cvSkyMapLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSelect", &cvSkyMapLayer::OnBtnSelect);
    return nullptr;
}

eng::ControlSelector cvSkyMapLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSkyMapLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (mBtnSelect) mBtnSelect->setEnabled(false);
    SetIconSel(false);
}

void cvSkyMapLayer::SetDataInfo(ConstellationInfo* constellation) {
    // Comes before the null check, so a cell given no constellation is disabled too; its look,
    // text and icon then stay as they were.
    if (mBtnSelect) mBtnSelect->setEnabled(false);
    if (!constellation) return;
    if (mLabName) mLabName->setString(constellation->getDescription());
    if (mSprIcon) {
        // A resource name without a frame in the cache leaves the sprite's present picture in
        // place.
        if (eng::SpriteFrame* frame =
                eng::SpriteFrameCache::getInstance()->spriteFrameByName(constellation->getResource() + ".png")) {
            mSprIcon->setDisplayFrame(frame);
        }
    }
    // If today's number is 3, a constellation with open date 3 passes false and one with 5 passes
    // true.
    const int today = star_screens::ConstellationOfDay(star_screens::WeekDay());
    SetIconSel(constellation->getOpenWeekDate() != today);
}

void cvSkyMapLayer::SetIconSel(bool on) {
    if (!mBtnSelect) return;
    if (on) {
        mBtnSelect->selected();
    } else {
        mBtnSelect->unselected();
    }
}

void cvSkyMapLayer::OnBtnSelect(eng::Ref*) {
    SetIconSel(false);
}
