/*
 * Pages through the player's chest tasks and claims the one on view. The task list is fetched and
 * retained once the layout has loaded; the arrow buttons move mPage within it, and showGoods
 * redraws the screen from the task at that index. showGoods also stores that task's id in mTaskId,
 * which is what the claim button sends, so page and claim stay in step only as long as a page
 * change is followed by showGoods.
 */
#include "battle/maps/cvStarChestsLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/StarSkyScreens.h"
#include "battle/view/BattleScreens.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/ScreenKit.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvStarChestsLayer", cvStarChestsLayerLoader)

namespace {

// State 3 makes the claim button usable; state 4 swaps the claim picture for the claimed one. In
// other states the picture stays but the button is disabled.
constexpr int kStateFinished = 3;
constexpr int kStateClaimed = 4;

}  // namespace

cvStarChestsLayer* cvStarChestsLayer::create() {
    cvStarChestsLayer* screen = new cvStarChestsLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvStarChestsLayer::~cvStarChestsLayer() {
    eng::releaseAndClear(mChests);
    eng::Node** nodes[] = {reinterpret_cast<eng::Node**>(&mBtnLeft),   reinterpret_cast<eng::Node**>(&mBtnRight),
                           reinterpret_cast<eng::Node**>(&mBtnGet),    reinterpret_cast<eng::Node**>(&mBtnLingQu),
                           reinterpret_cast<eng::Node**>(&mSprYiLingQu), reinterpret_cast<eng::Node**>(&mLabName),
                           reinterpret_cast<eng::Node**>(&mLabDec),    &mNode1, &mNode2, &mNode3, &mNode4, &mNode5,
                           &mNode6};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
}

bool cvStarChestsLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvStarChestsLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

bool cvStarChestsLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnLeft) || KX_BIND(name, node, mBtnRight) ||
           KX_BIND(name, node, mBtnGet) || KX_BIND(name, node, mBtnLingQu) || KX_BIND(name, node, mSprYiLingQu) ||
           KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabDec) || KX_BIND(name, node, mNode1) ||
           KX_BIND(name, node, mNode2) || KX_BIND(name, node, mNode3) || KX_BIND(name, node, mNode4) ||
           KX_BIND(name, node, mNode5) || KX_BIND(name, node, mNode6);
}

eng::MenuSelector cvStarChestsLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnLeft", &cvStarChestsLayer::OnBtnLeft);
    KX_MENU_SELECTOR(name, "OnBtnRight", &cvStarChestsLayer::OnBtnRight);
    KX_MENU_SELECTOR(name, "OnBtnGet", &cvStarChestsLayer::OnBtnGet);
    return nullptr;
}

eng::ControlSelector cvStarChestsLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStarChestsLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    kxPlayer* player = ScreenKit::Player();
    // Without a player the list is null and chestCount gives 0, so nothing is drawn and mTaskId
    // stays 0.
    eng::assignRetained(mChests, player ? player->GetSonOtherTaskBySubType(kChestSubType) : nullptr);
    if (chestCount() > 0) showGoods();
}

int cvStarChestsLayer::chestCount() const { return mChests ? static_cast<int>(mChests->count()) : 0; }

// Index 0 is mNode1 and 5 is mNode6. Null stands both for an index out of range and for a node the
// layout did not bind, so callers need one test.
eng::Node* cvStarChestsLayer::Slot(int k) const {
    eng::Node* const slots[kSlots] = {mNode1, mNode2, mNode3, mNode4, mNode5, mNode6};
    return k >= 0 && k < kSlots ? slots[k] : nullptr;
}

const char* cvStarChestsLayer::CurrencyFrame(int currencyId) {
    if (currencyId == 2) return "40192602.png";
    if (currencyId == 6 || currencyId == 13) return "40191207.png";
    // Every other id shares this frame, so a new currency shows it until it gets a case of its
    // own.
    return "40191209.png";
}

eng::Sprite* cvStarChestsLayer::SetBoxBackBg(eng::Node* sprite, int quality) {
    return star_screens::AddQualityFrame(sprite, quality);
}

// The kind picks the source: 1 a currency, 2 a pet, 3 goods, 4 equipment. For the last three the
// table record gives both picture and quality; an id without a record, or another kind, gives null
// and the caller leaves the slot empty.
eng::Sprite* cvStarChestsLayer::rewardIcon(int kind, int id, int count, const eng::Point& at) {
    CXmlReader* tables = CXmlReader::GetInstance();
    eng::Sprite* icon = nullptr;
    int quality = 0;
    std::string text = std::to_string(count);
    switch (kind) {
        case 1:
            icon = battle_screens::FrameSprite(CurrencyFrame(id));
            // Only currencies carry the sign: 50 of one reads "+50", while 3 goods read "3".
            text = "+" + text;
            break;
        case 2: {
            const PetTable_s* pet = tables->GetPetTable(id);
            if (!pet) return nullptr;
            icon = battle_screens::FrameSprite(cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait));
            quality = pet->star;
            break;
        }
        case 3: {
            const GoodsTable_s* goods = tables->GetGoodsTable(id);
            if (!goods) return nullptr;
            icon = battle_screens::FrameSprite(goods->resource + ".png");
            quality = goods->star;
            break;
        }
        case 4: {
            const EquipmentTable_s* equipment = tables->GetEquipmentTable(id);
            if (!equipment) return nullptr;
            icon = battle_screens::FrameSprite(equipment->resource + ".png");
            quality = equipment->equipment_color;
            break;
        }
        default:
            return nullptr;
    }
    icon->setPosition(at);
    // Currencies keep quality 0 and get no frame.
    if (quality != 0) SetBoxBackBg(icon, quality);
    eng::LabelAtlas* label = star_screens::CountLabel(text);
    // The height sets how far up the count stands: 60 points give 60 / 6 + 5 = 15.
    label->setPosition(icon->getPositionX() + 8.0f, icon->getContentSize().height / 6.0f + 5.0f);
    icon->addChild(label);
    return icon;
}

void cvStarChestsLayer::showGoods() {
    // Also covers an empty list, as page 0 is then not below the count; the screen is left as it
    // is.
    if (mPage < 0 || mPage >= chestCount()) return;
    auto* chest = dynamic_cast<kxTask*>(mChests->objectAtIndex(static_cast<unsigned>(mPage)));
    if (!chest) return;
    // Stored before the table record is looked for, so a chest without one can still be claimed.
    mTaskId = chest->getTaskId();
    const TasklistTable_s* record = chest->GetTaskLocalData();
    // The task's own record comes first and the table is asked by id only when it has none. With
    // neither, no texts are written and the slots are just emptied.
    if (!record) record = CXmlReader::GetInstance()->GetTasklistTable(mTaskId);
    if (record) {
        if (mLabName) mLabName->setString(record->name);
        if (mLabDec) mLabDec->setString(record->description);
    }

    // The same nodes serve every page, so the unclaimed look is restored first; otherwise the
    // claimed picture would stay after paging away from a claimed chest.
    ScreenKit::Show(mBtnLingQu, true);
    ScreenKit::Show(mSprYiLingQu, false);
    const int state = chest->getTaskState();
    if (mBtnGet) mBtnGet->setEnabled(state == kStateFinished);
    if (state == kStateClaimed) {
        ScreenKit::Show(mBtnLingQu, false);
        ScreenKit::Show(mSprYiLingQu, true);
    }

    // Done before the return below, so that the former page's rewards go even when this chest has
    // no record.
    for (int k = 0; k < kSlots; ++k) {
        if (eng::Node* slot = Slot(k)) slot->removeAllChildren();
    }
    if (!record) return;
    const std::vector<std::vector<int>> pieces = star_screens::RewardPieces(record->bonus, true);
    // Piece k belongs to slot k: one that gives no icon leaves its slot empty and the others do
    // not move up. Pieces after the sixth are not drawn. Each must hold at least three numbers:
    // kind, id and count.
    for (size_t k = 0; k < pieces.size() && k < static_cast<size_t>(kSlots); ++k) {
        eng::Node* slot = Slot(static_cast<int>(k));
        if (!slot) continue;
        const eng::Size& size = slot->getContentSize();
        eng::Sprite* icon =
            rewardIcon(pieces[k][0], pieces[k][1], pieces[k][2], eng::Point(size.width / 2.0f, size.height / 2.0f));
        if (!icon) continue;
        // The count is a child of the icon and grows with it.
        icon->setScale(kIconScale);
        slot->addChild(icon);
    }
}

void cvStarChestsLayer::OnBtnLeft(eng::Ref*) {
    // On the first page the index stays at 0 and the same chest is drawn again.
    if (mPage > 0 && mPage < chestCount()) --mPage;
    showGoods();
}

void cvStarChestsLayer::OnBtnRight(eng::Ref*) {
    // Three chests end at page 2. With none the limit is -1, so the page stays at 0.
    if (mPage < chestCount() - 1) ++mPage;
    showGoods();
}

void cvStarChestsLayer::OnBtnGet(eng::Ref*) {
    // No chest shown (the player has none): there is nothing to claim.
    if (mTaskId == 0) return;
    // The state is not tested here; the button being enabled only in state 3 is what holds a claim
    // back. The page is not redrawn either, so a new state shows at the next showGoods.
    kxMainSys::OnRequestCltTaskQue(mTaskId, 0);
}
