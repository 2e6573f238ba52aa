/*
 * Fills one carousel page from a chapter's id, name and star count. The layout loader binds the
 * nodes by name first, then SetZoneData stores the id and passes the rest to the single setters.
 * Each setter skips a node the layout did not supply. SetLocked(true) clears the stars, so it has
 * to come after SetZoneData or SetStars.
 */
#include "battle/maps/cvZoneMapLineLayer.h"

#include "base/table/CXmlReader.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

KX_REGISTER_LOADER("cvZoneMapLineLayer", cvZoneMapLineLayerLoader)

cvZoneMapLineLayer* cvZoneMapLineLayer::create() {
    cvZoneMapLineLayer* cell = new cvZoneMapLineLayer;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

cvZoneMapLineLayer::~cvZoneMapLineLayer() {
    // Releases each member listed in assignLayoutMember apart from the root; a member added there
    // needs a line here too.
    eng::releaseAndClear(mStar_1);
    eng::releaseAndClear(mStar_2);
    eng::releaseAndClear(mStar_3);
    eng::releaseAndClear(mBgIcon);
    eng::releaseAndClear(mBackMask);
    eng::releaseAndClear(mMapName);
    eng::releaseAndClear(mLabelStaminaNum);
    eng::releaseAndClear(mLabelShaoDang);
    eng::releaseAndClear(mLabelFight);
    eng::releaseAndClear(mBtnFight);
    eng::releaseAndClear(mMenuDispatcher);
    eng::releaseAndClear(mLabelLock);
}

bool cvZoneMapLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first name that matches and gives false for an unknown one.
    return BindRootNode(name, node) || KX_BIND(name, node, mStar_1) || KX_BIND(name, node, mStar_2) ||
           KX_BIND(name, node, mStar_3) || KX_BIND(name, node, mBgIcon) || KX_BIND(name, node, mBackMask) ||
           KX_BIND(name, node, mMapName) || KX_BIND(name, node, mLabelStaminaNum) ||
           KX_BIND(name, node, mLabelShaoDang) || KX_BIND(name, node, mLabelFight) || KX_BIND(name, node, mBtnFight) ||
           KX_BIND(name, node, mMenuDispatcher) || KX_BIND(name, node, mLabelLock);
}

eng::MenuSelector cvZoneMapLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvZoneMapLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvZoneMapLineLayer::SetZoneData(int chapterId, const std::string& name, int stars) {
    // Stored before SetMapIcon, which finds the picture through this id.
    mChapterId = chapterId;
    SetName(name);
    SetStars(stars);
    SetMapIcon();
}

void cvZoneMapLineLayer::SetName(const std::string& name) {
    if (mMapName) mMapName->setString(name);
}

void cvZoneMapLineLayer::SetStars(int stars) {
    // Counts outside 1 to 3 become 0, so both 4 and -1 show no star and GetStars returns 0.
    mStarsShown = stars >= 1 && stars <= 3 ? stars : 0;
    if (mStar_1) mStar_1->setVisible(mStarsShown >= 1);
    if (mStar_2) mStar_2->setVisible(mStarsShown >= 2);
    if (mStar_3) mStar_3->setVisible(mStarsShown >= 3);
}

void cvZoneMapLineLayer::SetLocked(bool locked) {
    if (mLabelLock) mLabelLock->setVisible(locked);
    // Unlocking does not bring the stars back; SetStars must be called again for that.
    if (locked) SetStars(0);
}

void cvZoneMapLineLayer::SetMapIcon() {
    const ZoneMapTable_s* chapter = CXmlReader::GetInstance()->GetZoneMapTable(mChapterId);
    // Without a record, a sprite or a loadable texture, the page keeps the picture it had.
    if (!chapter || !mBgIcon) return;
    eng::Texture2D* texture =
        eng::TextureCache::getInstance()->addImage("img/scene/" + chapter->pic + ".png");
    if (!texture) return;
    mBgIcon->setTexture(texture);
    // The rect is set along with the texture, so a picture of another size is not cut to the
    // former one's area.
    mBgIcon->setTextureRect(eng::Rect(eng::Point(0.0f, 0.0f), texture->getContentSize()));
}
