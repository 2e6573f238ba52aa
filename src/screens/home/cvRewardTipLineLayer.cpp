/*
 * Fills a reward row whose sprites the layout binds by name, so the layout must be loaded before
 * ShowTipReward is called. That call keeps the id, hangs a count label on the icon, then looks the
 * id up in the table for its kind to choose the picture and quality frame. Label, fragment mark
 * and quality frame are children of the icon and so scale with it. OnBtnInfo later uses the kept
 * id.
 */
#include "screens/home/cvRewardTipLineLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/kxItemInfoPort.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvRewardTipLineLayer", cvRewardTipLineLayerLoader)

namespace {

constexpr int kFragmentType = 2;
constexpr float kCountScale = 0.36f;
constexpr float kCountY = 22.0f;

}  // namespace

cvRewardTipLineLayer* cvRewardTipLineLayer::create() { return kxNewScreen<cvRewardTipLineLayer>(); }

cvRewardTipLineLayer::~cvRewardTipLineLayer() { kxReleaseMembers(mSprBg, mSprIcon, mSprSuiPian); }

bool cvRewardTipLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprBg) || KX_BIND(name, node, mSprIcon) ||
           KX_BIND(name, node, mSprSuiPian);
}

eng::MenuSelector cvRewardTipLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnInfo", &cvRewardTipLineLayer::OnBtnInfo);
    return nullptr;
}

eng::ControlSelector cvRewardTipLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRewardTipLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // Both sprites stay hidden from here on; ShowTipReward marks a fragment with a new sprite on
    // the icon, not with mSprSuiPian.
    if (mSprBg) mSprBg->setVisible(false);
    if (mSprSuiPian) mSprSuiPian->setVisible(false);
}

// Uses mSprIcon unchecked, relying on ShowTipReward's early return. A frame that is not found
// leaves the current picture in place.
void cvRewardTipLineLayer::ShowIcon(const std::string& frameName) {
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        mSprIcon->setDisplayFrame(frame);
    }
}

void cvRewardTipLineLayer::ShowTipReward(int kind, int id, int count) {
    // Kept before the icon check, so the info button has its id even when nothing can be drawn.
    mShownId = id;
    if (!mSprIcon) return;
    eng::LabelAtlas* countLabel = eng::LabelAtlas::create(std::to_string(count), kCountDigits, 45, 65, '0');
    if (countLabel) {
        countLabel->setScale(countLabel->getScale() * kCountScale);
        // Anchored at its left edge, so a longer number grows to the right without moving its
        // start.
        countLabel->setAnchorPoint(eng::Point(0.0f, 0.5f));
        countLabel->setPosition(mSprIcon->getContentSize().width, kCountY);
        mSprIcon->addChild(countLabel);
    }
    // Read before ShowIcon can change the icon's size; the goods offsets below are measured from
    // this earlier width.
    const float width = mSprIcon->getContentSize().width;
    if (kind == kKindCurrency) {
        ShowIcon(id == 2 ? "40192602.png" : (id == 6 || id == 13) ? "40191207.png" : "40191209.png");
    } else if (kind == kKindPet) {
        if (const PetTable_s* pet = CXmlReader::GetInstance()->GetPetTable(id)) {
            ShowIcon(cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait));
            mSprIcon->setScale(mSprIcon->getScale() * 0.7f);
            SetBackBg(mSprIcon, pet->star);
        }
    } else if (kind == kKindGoods) {
        if (const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(id)) {
            ShowIcon(goods->resource + ".png");
            SetBackBg(mSprIcon, goods->star);
            // With a width of 100 the count starts at 18, at 7 for a fragment of sub_type 1 and at
            // 22 for another fragment.
            float countX = width - 82.0f;
            float iconScale = 1.02f;
            if (goods->type == kFragmentType) {
                if (eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kFragmentMark)) {
                    mark->setPosition(width - 15.0f, mSprIcon->getContentSize().height - 15.0f);
                    mSprIcon->addChild(mark);
                }
                if (goods->sub_type == 1) {
                    iconScale = 0.84f;
                    // SetBackBg must already have run, as the frame is found by its tag. The
                    // enlargement offsets the smaller icon: 0.84 * 1.2 is about 1.01.
                    if (eng::Node* frame = mSprIcon->getChildByTag(cvItemQualityFrame::kFrameTag)) {
                        frame->setScale(frame->getScale() * 1.2f);
                    }
                    countX = width - 93.0f;
                } else {
                    countX = width - 78.0f;
                }
            }
            mSprIcon->setScale(iconScale);
            if (countLabel) countLabel->setPosition(countX, kCountY);
        }
    } else if (kind == kKindEquipment) {
        if (const EquipmentTable_s* equipment = CXmlReader::GetInstance()->GetEquipmentTable(id)) {
            ShowIcon(equipment->resource + ".png");
            SetBackBg(mSprIcon, equipment->equipment_color);
        }
    }
}

void cvRewardTipLineLayer::OnBtnInfo(eng::Ref*) {
    kxItemInfoPort::Get()->ShowItemInfo(mShownId);
}

void cvRewardTipLineLayer::SetBackBg(eng::Sprite* sprite, int quality) {
    cvItemQualityFrame::AddFrame(sprite, quality, 1.0f);
}
