/*
 * Fills an item box from the item tables. The layout loader first binds the root node and the icon
 * sprite, then onLayoutLoaded loads the goods sheets, and only after that can SetItemInfo do its
 * work, since it returns at once while the icon is unbound. SetItemInfo picks the record by kind,
 * swaps the icon's picture at an unchanged width and hangs the quality frame on the icon through
 * SetBackBg. The count goes on the root node through SetNum.
 */
#include "ui/widget/cvCommonItemBox.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvCommonItemBox", cvCommonItemBoxLoader)

cvCommonItemBox* cvCommonItemBox::create() {
    cvCommonItemBox* box = new cvCommonItemBox;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // The caller does not own the box: it must add it to a parent or retain it to keep it.
    box->autorelease();
    return box;
}

cvCommonItemBox::~cvCommonItemBox() { eng::releaseAndClear(mSprIcon); }

bool cvCommonItemBox::init() { return kxCcbControl::init(); }

bool cvCommonItemBox::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIcon);
}

eng::MenuSelector cvCommonItemBox::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvCommonItemBox::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCommonItemBox::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvLoadCardResource::LoadGoodsItemResource();
}

const char* cvCommonItemBox::QualityFrameName(int quality) { return cvItemQualityFrame::FrameName(quality); }

void cvCommonItemBox::SetItemInfo(int id, int kind, int count) {
    if (!mSprIcon) return;
    mSprIcon->setVisible(true);
    mItemId = id;
    mItemKind = kind;
    // The quality frame and badge of the item shown before go with it.
    while (mSprIcon->getChildByTag(kDecorationTag)) mSprIcon->removeChildByTag(kDecorationTag);

    const EquipmentTable_s* equipment = nullptr;
    const GoodsTable_s* goods = nullptr;
    std::string frameName;
    // Kind 2 looks in the equipment table and every other kind in the goods table, so just one of
    // the two pointers is set from here on.
    if (kind == kItemKindEquipment) {
        equipment = CXmlReader::GetInstance()->GetEquipmentTable(id);
        if (!equipment) return;
        frameName = equipment->resource + ".png";
    } else {
        goods = CXmlReader::GetInstance()->GetGoodsTable(id);
        if (!goods) return;
        frameName = goods->resource + ".png";
    }

    // Measured before the picture changes, because the new frame brings its own content size. An
    // icon 80 wide at scale 0.5 covers 40, so a new picture 100 wide gets scale 0.4 and still
    // covers 40.
    float targetWidth = mSprIcon->getContentSize().width * mSprIcon->getScaleX();
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        mSprIcon->setDisplayFrame(frame);
    }
    float width = mSprIcon->getContentSize().width;
    if (width > 0.0f) mSprIcon->setScale(targetWidth / width);

    if (equipment) {
        SetBackBg(mSprIcon, equipment->equipment_color);
    } else {
        SetBackBg(mSprIcon, goods->star);
        if (goods->type == kGoodsTypeFragment) {
            if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(kFragmentBadgeFrame)) {
                const eng::Size& icon = mSprIcon->getContentSize();
                // With the anchor at the badge's own top right corner, this position puts it flush
                // into the icon's top right corner.
                badge->setAnchorPoint(eng::Point(1.0f, 1.0f));
                badge->setPosition(icon.width, icon.height);
                mSprIcon->addChild(badge, badge->getZOrder(), kDecorationTag);
            }
        }
    }
    if (count > 0) SetNum(count);
}

void cvCommonItemBox::SetBackBg(eng::Sprite* icon, int quality) {
    const char* name = QualityFrameName(quality);
    if (!icon || !name) return;
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(name);
    if (!frame) return;
    const eng::Size& iconSize = icon->getContentSize();
    float frameWidth = frame->getContentSize().width;
    // The frame is a child of the icon and inherits its scale, so the sizes compared are unscaled
    // ones. An icon 100 wide and a frame 130 wide give 100 / 130 x 1.3 = 1.
    if (frameWidth > 0.0f) frame->setScale(iconSize.width / frameWidth * kFrameScale);
    frame->setPosition(iconSize.width / 2.0f, iconSize.height / 2.0f);
    icon->addChild(frame, frame->getZOrder(), kDecorationTag);
}

void cvCommonItemBox::SetNum(int count) {
    if (!mRootNode) return;
    // Removed before the test for 0, so SetNum(0) clears the digits.
    mRootNode->removeChildByTag(kCountTag);
    if (count == 0) return;
    // Each digit is a 45 x 65 cell counted from '0', so '7' takes the cell at index 7; at scale
    // 0.4 a digit covers 18 x 26.
    eng::LabelAtlas* label = eng::LabelAtlas::create(std::to_string(count), kCountDigits, 45, 65, '0');
    if (!label) return;
    label->setPosition(20.0f, 20.0f);
    label->setAnchorPoint(eng::Point(0.0f, 0.0f));
    label->setScale(0.4f);
    mRootNode->addChild(label, 0, kCountTag);
}
