/*
 * Looks up one goods record and shows it in a popup. Open is the usual way in: it creates the
 * popup through the UI manager and passes the id to ShowInfo, which writes the texts, builds the
 * icon inside the grid sprite and finishes with the quality frame. The popup keeps no copy of the
 * id or record.
 */
#include "screens/bag/cvItemInfoPanel.h"

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvItemInfoPanel", cvItemInfoPanelLoader)

cvItemInfoPanel* cvItemInfoPanel::create() { return kxNewScreen<cvItemInfoPanel>(); }

cvItemInfoPanel* cvItemInfoPanel::Open(int goodsId) {
    // The cast yields null when nothing was opened or the opened screen is of another class. An
    // unknown goods id does not make the result null: the popup is returned with its layout
    // contents.
    cvItemInfoPanel* panel = dynamic_cast<cvItemInfoPanel*>(kxUIMgr::OpenByClassName(kClassName));
    if (panel) panel->ShowInfo(goodsId);
    return panel;
}

cvItemInfoPanel::~cvItemInfoPanel() { kxReleaseMembers(mLabItemName, mLabItemEffect, mSprSuipian, mSprSelGrid); }

bool cvItemInfoPanel::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvItemInfoPanel::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabItemName) || KX_BIND(name, node, mLabItemEffect) ||
           KX_BIND(name, node, mSprSuipian) || KX_BIND(name, node, mSprSelGrid);
}

eng::MenuSelector cvItemInfoPanel::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvItemInfoPanel::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvItemInfoPanel::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvItemInfoPanel::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvItemInfoPanel::ShowInfo(int goodsId) {
    const GoodsTable_s* record = CXmlReader::GetInstance()->GetGoodsTable(goodsId);
    if (!record) return;
    if (mLabItemName) mLabItemName->setString(record->name);
    if (mLabItemEffect) mLabItemEffect->setString(record->description);
    if (mSprSelGrid) {
        // The icon is created here and becomes a child of the grid, so its position is in the
        // grid's own coordinates and half the box size is the centre. It is added, not swapped in,
        // which fits the single call made by Open.
        eng::Sprite* icon = cvLoadCardResource::CreateSprite(record->resource + ".png");
        const eng::Size& box = mSprSelGrid->getContentSize();
        icon->setPosition(box.width / 2.0f, box.height / 2.0f);
        const float iconWidth = icon->getContentSize().width;
        // Only the width decides the scale: an 80 wide icon in a 120 wide box gets 1.5, and its
        // height follows. The check avoids dividing by zero for an icon without size.
        if (iconWidth > 0.0f) icon->setScale(box.width / iconWidth);
        mSprSelGrid->addChild(icon);
    }
    if (mSprSuipian) mSprSuipian->setVisible(record->type == 2);
    SetBackBg(mSprSelGrid, record->star);
}

void cvItemInfoPanel::SetBackBg(eng::Node* sprite, int quality) {
    cvItemQualityFrame::AddFrame(sprite, quality, cvItemQualityFrame::kPopupScale);
}
