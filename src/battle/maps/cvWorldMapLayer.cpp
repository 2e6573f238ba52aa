/*
 * Builds a circular carousel of worlds and turns a tap on a reached world into a switch to its
 * zone map. Once the layout is loaded, the carousel is created, filled with one touch widget per
 * world, and then painted from the world table and the progress data. The map of widgets ties
 * these steps together: key k stands for world id k x 1000, and both painting and touch handling
 * find a world through it. The carousel must exist before the widgets are inserted, and the
 * widgets before they are painted.
 */
#include "battle/maps/cvWorldMapLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvWorldMapLineLayer.h"
#include "battle/view/BattleScreens.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "ui/widget/cvCirCleView.h"

KX_REGISTER_LOADER("cvWorldMapLayer", cvWorldMapLayerLoader)

cvWorldMapLayer* cvWorldMapLayer::create() {
    cvWorldMapLayer* screen = new cvWorldMapLayer;
    // A screen whose init fails is deleted directly, because it has not reached the autorelease
    // pool yet; the caller gets null.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvWorldMapLayer::~cvWorldMapLayer() {
    // Gives back the reference SetMap took on each widget.
    for (auto& entry : mWidgets) entry.second->release();
    // The same members are bound in assignLayoutMember; one added there must be listed here too in
    // order to be released.
    eng::Node** nodes[] = {reinterpret_cast<eng::Node**>(&mCloseBtn), &mZhengzhanNode, &mRKNode, &mChuangDangNode,
                           &mJinChanNode, &mBuZhenNode, &mScrollViewNode,
                           reinterpret_cast<eng::Node**>(&mZhandouliLabel), reinterpret_cast<eng::Node**>(&mZhandouli),
                           &mControlNode};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
}

bool cvWorldMapLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvWorldMapLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first binding that accepts the name; false means that none did.
    return BindRootNode(name, node) || KX_BIND(name, node, mCloseBtn) || KX_BIND(name, node, mZhengzhanNode) ||
           KX_BIND(name, node, mRKNode) || KX_BIND(name, node, mChuangDangNode) || KX_BIND(name, node, mJinChanNode) ||
           KX_BIND(name, node, mBuZhenNode) || KX_BIND(name, node, mScrollViewNode) ||
           KX_BIND(name, node, mZhandouliLabel) || KX_BIND(name, node, mZhandouli) || KX_BIND(name, node, mControlNode);
}

eng::MenuSelector cvWorldMapLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvWorldMapLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvWorldMapLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnZhenZhan", &cvWorldMapLayer::OnBtnZhenZhan);
    KX_CONTROL_SELECTOR(name, "OnBtnPK", &cvWorldMapLayer::OnBtnPK);
    KX_CONTROL_SELECTOR(name, "OnBtnChuangDang", &cvWorldMapLayer::OnBtnChuangDang);
    KX_CONTROL_SELECTOR(name, "OnBtnJinChan", &cvWorldMapLayer::OnBtnJinChan);
    KX_CONTROL_SELECTOR(name, "OnBtnBuZhen", &cvWorldMapLayer::OnBtnBuZhen);
    return nullptr;
}

void cvWorldMapLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mControlNode) SetToVisiblePos(mControlNode);
    // SetMap inserts into mCircle, so this comes first. Without mScrollViewNode the widgets are
    // still made and kept in mWidgets, but stand in no carousel.
    CreateCircleView();
    SetMap();
    UpdateMaps();
    SetBtnsStatus();
}

void cvWorldMapLayer::CreateCircleView() {
    if (!mScrollViewNode) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    // Widgets receive their touches through a TouchGroup, so the carousel hangs under one instead
    // of directly under the node.
    mScrollViewNode->addChild(group);
    mCircle = cvCirCleView::create(mScrollViewNode->getContentSize());
    if (!mCircle) return;
    mCircle->SetCircleSize(400.0f, 175.0f);
    mCircle->setClippingEnabled(false);
    mCircle->setPosition(eng::Point(0.0f, -10.0f));
    group->addWidget(mCircle);
}

void cvWorldMapLayer::SetMap() {
    const int worlds = CXmlReader::GetInstance()->GetWorldMapTableCount();
    for (int i = 1; i <= worlds; ++i) {
        eng::Node* cell = kxCcbControl::ReadCcbNode(kCellLayout);
        eng::gui::Widget* widget = eng::gui::Widget::create();
        if (cell) {
            // The widget takes the cell's size because that size is both its touch area and the
            // step between neighbours below.
            widget->setContentSize(cell->getContentSize());
            cell->setPosition(eng::Point(cell->getContentSize().width / 2.0f, cell->getContentSize().height / 2.0f));
            widget->addChild(cell, 0, kCellTag);
        }
        widget->setPosition(eng::Point(static_cast<float>(i - 1) * widget->getContentSize().width, 0.0f));
        widget->setAnchorPoint(eng::Point(0.5f, 0.5f));
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(this, eng::gui::touchEventSelector(&cvWorldMapLayer::TouchEventCallFunc));
        // mWidgets keeps a reference of its own, so the pointers used for look-up stay valid
        // whatever the carousel does with its items.
        widget->retain();
        mWidgets[i] = widget;
        // Keys start at 1 and carousel positions at 0, so the world with key 3 goes in at index 2.
        if (mCircle) mCircle->InsertItem(widget, i - 1);
    }
}

void cvWorldMapLayer::UpdateMaps() {
    for (auto& entry : mWidgets) {
        auto* cell = dynamic_cast<cvWorldMapLineLayer*>(entry.second->getChildByTag(kCellTag));
        if (!cell) continue;  // another cell is left as it is
        const int worldId = entry.first * 1000;
        const WorldMapTable_s* world = CXmlReader::GetInstance()->GetWorldMapTable(worldId);
        if (cell->mInstanceName && world) cell->mInstanceName->setString(world->name);
        const bool locked = IsInstUnlock(entry.first);
        if (cell->mDarkMask) cell->mDarkMask->setVisible(locked);
        if (cell->mLockIcon) cell->mLockIcon->setVisible(locked);
        if (cell->mBgIcon) {
            // Key 3 gives id 3000 and the picture img/scene/3000.png; if it cannot be loaded, the
            // cell keeps the picture from its layout.
            eng::Texture2D* texture =
                eng::TextureCache::getInstance()->addImage("img/scene/" + std::to_string(worldId) + ".png");
            if (texture) {
                cell->mBgIcon->setTexture(texture);
                // Setting a texture does not by itself choose the part shown, so the rectangle is
                // set from the origin at the sprite's present size. A larger picture is cropped,
                // not scaled.
                cell->mBgIcon->setTextureRect(eng::Rect(eng::Point(0.0f, 0.0f), cell->mBgIcon->getContentSize()));
            }
        }
    }
}

bool cvWorldMapLayer::IsInstUnlock(int worldIndex) { return !map_screens::WorldHasProgress(worldIndex * 1000); }

eng::gui::Widget* cvWorldMapLayer::GetWidget(int key) const {
    auto found = mWidgets.find(key);
    return found == mWidgets.end() ? nullptr : found->second;
}

void cvWorldMapLayer::TouchEventCallFunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    // Key 0 can mean "no match" because SetMap numbers the widgets from 1.
    int key = 0;
    for (const auto& entry : mWidgets) {
        if (entry.second == sender) key = entry.first;
    }
    if (key == 0) return;
    auto* cell = dynamic_cast<cvWorldMapLineLayer*>(mWidgets[key]->getChildByTag(kCellTag));
    // The mask on screen decides if there is one, so the touch agrees with what the player sees; a
    // cell without a mask falls back to the progress data.
    const bool dark = cell && cell->mDarkMask ? cell->mDarkMask->isVisible() : IsInstUnlock(key);
    if (dark) return;
    const WorldMapTable_s* world = CXmlReader::GetInstance()->GetWorldMapTable(key * 1000);
    if (!world) return;
    map_screens::ReplaceWithZoneMap(this, world->id);
}

void cvWorldMapLayer::OnBtnClose(eng::Ref*) {
    // This may drop the last reference to the screen, so no member may be used after it.
    removeFromParent();
}

void cvWorldMapLayer::OnBtnZhenZhan(eng::Ref*, unsigned int) {
    // The five tab handlers store 0 to 4 in mSelectedTab, which GetSelectedTab reports.
    mSelectedTab = 0;
    SetBtnsStatus();
}

void cvWorldMapLayer::OnBtnPK(eng::Ref*, unsigned int) {
    mSelectedTab = 1;
    SetBtnsStatus();
}

void cvWorldMapLayer::OnBtnChuangDang(eng::Ref*, unsigned int) {
    mSelectedTab = 2;
    SetBtnsStatus();
}

void cvWorldMapLayer::OnBtnJinChan(eng::Ref*, unsigned int) {
    mSelectedTab = 3;
    SetBtnsStatus();
}

void cvWorldMapLayer::OnBtnBuZhen(eng::Ref*, unsigned int) {
    mSelectedTab = 4;
    SetBtnsStatus();
    // Unlike the other tabs, this one also opens a separate screen by its registered name.
    battle_screens::OpenByName("cvCardLayoutLayer");
}
