/*
 * Fills the rows of the trade market's goods list. GoodsLineDataSource answers the table view's
 * requests for cell size, count and content; a cell holds one cvGoodsLineLayer, found again by its
 * tag, and a reused cell is refilled through ShowData. That method goes from the stock's item id
 * to its market record, then to the equipment or goods record for name, picture and frame, and
 * compares both prices with the base price. The chosen row is an index matched against the cell's
 * tag, which therefore has to be current.
 */
#include "screens/market/cvGoodsLineLayer.h"

#include <cmath>

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/TradeMarketTable_s.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "state/entity/StockInfo.h"
#include "ui/ScreenKit.h"
#include "ui/UiTextFormat.h"
#include "ui/cvCcbMgr.h"
#include "ui/widget/cvItemQualityFrame.h"

KX_REGISTER_LOADER("cvGoodsLineLayer", cvGoodsLineLayerLoader)

namespace {

eng::SpriteFrame* frameNamed(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

void showFrame(eng::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    // A name without a frame in the cache leaves the sprite's present picture in place.
    if (eng::SpriteFrame* frame = frameNamed(name)) sprite->setDisplayFrame(frame);
}

}  // namespace

cvGoodsLineLayer* cvGoodsLineLayer::create() { return kxNewScreen<cvGoodsLineLayer>(); }

cvGoodsLineLayer::~cvGoodsLineLayer() {
    kxReleaseMembers(mIconEquip, mIconMoneyBuy, mIconMoneySell, mIconTrend1, mIconTrend2, mSpKuang, mTextName,
                     mTextMoneyBuy, mTextMoneySell, mTextTrend1, mTextTrend2, mIconNormal, mIconHigh);
}

bool cvGoodsLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mIconEquip) || KX_BIND(name, node, mIconMoneyBuy) ||
           KX_BIND(name, node, mIconMoneySell) || KX_BIND(name, node, mIconTrend1) ||
           KX_BIND(name, node, mIconTrend2) || KX_BIND(name, node, mSpKuang) || KX_BIND(name, node, mTextName) ||
           KX_BIND(name, node, mTextMoneyBuy) || KX_BIND(name, node, mTextMoneySell) ||
           KX_BIND(name, node, mTextTrend1) || KX_BIND(name, node, mTextTrend2) || KX_BIND(name, node, mIconNormal) ||
           KX_BIND(name, node, mIconHigh);
}

eng::MenuSelector cvGoodsLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvGoodsLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGoodsLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvGoodsLineLayer::RefreshSelectIcon(bool chosen) {
    if (mIconHigh) mIconHigh->setVisible(chosen);
    if (mIconNormal) mIconNormal->setVisible(!chosen);
}

void cvGoodsLineLayer::SetEquipSuipBackBg(int quality) {
    // A quality for which FrameName gives null keeps the frame already shown.
    if (const char* name = cvItemQualityFrame::FrameName(quality)) showFrame(mSpKuang, name);
}

// Gives the change in percent, without its sign because the text key tells the direction. A price
// of 90 against a base of 120 gives 30 / 120 * 100 = 25 with "UI_Stock_Down". The base price must
// not be 0; ShowTrend checks that before calling.
std::string cvGoodsLineLayer::TrendText(int price, int basePrice) {
    const float change =
        std::fabs(static_cast<float>(price - basePrice)) / static_cast<float>(basePrice) * 100.0f;
    return FormatUiTextKey(price < basePrice ? "UI_Stock_Down" : "UI_Stock_Up", {static_cast<double>(change)});
}

void cvGoodsLineLayer::ShowTrend(eng::Sprite* arrow, eng::Label* text, int price, int basePrice) {
    // Without a base price there is nothing to compare with.
    const bool moved = basePrice != 0 && price != basePrice;
    if (arrow) {
        // Visibility is set on each call, both ways, because a reused line may still show the
        // arrow of another entry.
        arrow->setVisible(moved);
        if (moved) showFrame(arrow, price > basePrice ? kTrendUpFrame : kTrendDownFrame);
    }
    if (text) {
        text->setVisible(moved);
        if (moved) text->setString(TrendText(price, basePrice));
    }
}

void cvGoodsLineLayer::ShowData(StockInfo* stock) {
    if (!stock) return;
    CXmlReader* tables = CXmlReader::GetInstance();
    const TradeMarketTable_s* record = tables->GetTradeMarketTable(stock->getItemId());
    // The record's type selects the table in which sys_id is looked up: 0 for equipment, 1 for
    // goods.
    if (record && record->type == 0) {
        if (const EquipmentTable_s* equipment = tables->GetEquipmentTable(record->sys_id)) {
            SetEquipSuipBackBg(equipment->equipment_color);
            ScreenKit::SetText(mTextName, equipment->name);
            showFrame(mIconEquip, equipment->resource + ".png");
        }
    } else if (record && record->type == 1) {
        if (const GoodsTable_s* goods = tables->GetGoodsTable(record->sys_id)) {
            SetEquipSuipBackBg(goods->star);
            ScreenKit::SetText(mTextName, goods->name);
            if (mIconEquip) {
                showFrame(mIconEquip, goods->resource + ".png");
                const float width = mIconEquip->getContentSize().width;
                // Brings pictures of different sizes to one width; the test avoids dividing by
                // zero.
                if (width > 0.0f) mIconEquip->setScale(kGoodsIconWidth / width);
                if (goods->type == 2) {
                    // A reused line may already carry a mark, so the old one goes before another
                    // is added.
                    mIconEquip->removeChildByTag(kFragmentMarkTag);
                    if (eng::SpriteFrame* mark = frameNamed(kFragmentMark)) {
                        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(mark);
                        const eng::Size& size = mIconEquip->getContentSize();
                        // The mark is a child of the icon, placed in the icon's own space 15 short
                        // of its width and height: an 80 by 80 icon puts it at 65, 65. It scales
                        // along with the icon.
                        sprite->setPosition(size.width - 15.0f, size.height - 15.0f);
                        mIconEquip->addChild(sprite, 0, kFragmentMarkTag);
                    }
                    // Shrinks the scale set above from the icon's width; as that is recomputed on
                    // each fill, the factor does not build up on a reused line.
                    if (goods->sub_type == 1) mIconEquip->setScale(mIconEquip->getScale() * 0.913f);
                } else {
                    mIconEquip->removeChildByTag(kFragmentMarkTag);
                    mIconEquip->removeChildByTag(cvItemQualityFrame::kFrameTag);
                }
            }
        }
    }
    ScreenKit::SetText(mTextMoneyBuy, std::to_string(stock->getTradeBuy()));
    ScreenKit::SetText(mTextMoneySell, std::to_string(stock->getTradeSell()));
    // Without its record an entry shows its two prices only.
    const int basePrice = record ? record->base_price : 0;
    // Both prices are measured against the same base price; the 0 standing in for a missing record
    // makes ShowTrend hide arrows and texts.
    ShowTrend(mIconTrend1, mTextTrend1, stock->getTradeBuy(), basePrice);
    ShowTrend(mIconTrend2, mTextTrend2, stock->getTradeSell(), basePrice);
    if (record) {
        // A price type of 1 shows the money picture, other values the gold one; buying and selling
        // share it.
        const char* currency = record->type_price == 1 ? kMoneyFrame : kGoldFrame;
        showFrame(mIconMoneyBuy, currency);
        showFrame(mIconMoneySell, currency);
    }
}

// The array comes from create() without a lasting owner, so the data source retains it until its
// destructor.
GoodsLineDataSource::GoodsLineDataSource() : mLines(eng::Array::create()) { mLines->retain(); }

GoodsLineDataSource::~GoodsLineDataSource() { eng::releaseAndClear(mLines); }

void GoodsLineDataSource::setArrayGoodsList(eng::Array* lines) {
    // Null is replaced by an empty array, so the count and index calls below need no null test.
    eng::assignRetained(mLines, lines ? lines : eng::Array::create());
}

eng::Size GoodsLineDataSource::cellSizeForTable(eng::TableView*) {
    return eng::Size(kLineWidth, kLineHeight);
}

unsigned int GoodsLineDataSource::numberOfCellsInTableView(eng::TableView*) {
    return mLines->count();
}

eng::TableViewCell* GoodsLineDataSource::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    // A spare cell is reused with its line inside; a layout is read just when there is none.
    eng::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = eng::TableViewCell::create();
        if (auto* line = dynamic_cast<cvGoodsLineLayer*>(kxCcbControl::ReadCcbNode(cvCcbMgr::PathOf("cvGoodsLineLayer")))) {
            // Half the cell's size in both directions puts the line's origin at the cell's centre.
            line->setPosition(kLineWidth / 2.0f, kLineHeight / 2.0f);
            cell->addChild(line, 0, kLineTag);
        }
    }
    // A reused cell still carries the index of its former row, so the tag is renewed each time;
    // UpdateSelectIcon reads the chosen row from it.
    cell->setTag(static_cast<int>(idx));
    cvGoodsLineLayer* line = FindGridFromCell(cell);
    if (line) {
        SetGridData(line, idx);
        // While mReset is set no line is drawn as chosen, even at the index in mChosen.
        line->RefreshSelectIcon(!mReset && static_cast<long>(idx) == mChosen);
    }
    return cell;
}

void GoodsLineDataSource::SetGridData(cvGoodsLineLayer* line, unsigned int idx) {
    // An index past the end, or an entry that is no StockInfo, leaves the line's content as it
    // was.
    if (!line || idx >= mLines->count()) return;
    if (auto* stock = dynamic_cast<StockInfo*>(mLines->objectAtIndex(idx))) line->ShowData(stock);
}

cvGoodsLineLayer* GoodsLineDataSource::FindGridFromCell(eng::Node* cell) {
    return cell ? dynamic_cast<cvGoodsLineLayer*>(cell->getChildByTag(kLineTag)) : nullptr;
}

// Stores the tapped cell's index and redraws the cells in use: tapping the cell tagged 4
// highlights that line and returns the other visible ones to normal. Rows scrolled in later are
// compared with mChosen in tableCellAtIndex.
void GoodsLineDataSource::UpdateSelectIcon(eng::TableView* table, eng::TableViewCell* cell) {
    if (!table || !cell) return;
    mChosen = cell->getTag();
    for (eng::Ref* r : *table->getCellsInUse()) {
        auto* shown = static_cast<eng::TableViewCell*>(r);
        if (cvGoodsLineLayer* line = FindGridFromCell(shown)) line->RefreshSelectIcon(shown->getTag() == mChosen);
    }
}
