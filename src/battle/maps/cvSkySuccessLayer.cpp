/*
 * Shows the rewards of a won star-sky battle and then leads back to the star-sky screen. The
 * reward message arrives through a port object registered at start-up, which finds or opens the
 * screen, empties it, adds the coins and rewards, has the cells laid out and starts the return
 * timer, in that order. Cells are children of a row tagged by their place, and both the layout and
 * the overflow count go by these tags. The rows and the overflow pointers describe the same
 * children, so they have to be reset together, as CleanNode does.
 */
#include "battle/maps/cvSkySuccessLayer.h"

#include <string>

#include "battle/maps/StarSkyScreens.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/NotDrawnCount.h"
#include "battle/view/cvPlanishLayer.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "state/entity/kxStarryBonusPort.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvPortraitLineLayer.h"

KX_REGISTER_LOADER("cvSkySuccessLayer", cvSkySuccessLayerLoader)

namespace {

// The star-sky result screens, for the reward message of the player's records.
class StarryBonusScreens : public kxStarryBonusPort {
public:
    int StarChapterFought() override { return cvStarFubenLayer::GetSLXKFightID(); }
    // A second reward while its screen is open shows itself on that screen.
    void ShowDefeat() override {
        auto* defeat = kxUIMgr::FindUI<cvPlanishLayer>();
        if (!defeat) defeat = dynamic_cast<cvPlanishLayer*>(battle_screens::OpenByName("cvPlanishLayer"));
        if (defeat) defeat->UpdateUI(0, 0, 0);
    }
    bool ShowVictory(const kxStarryVictory& victory) override {
        auto* screen = kxUIMgr::FindUI<cvSkySuccessLayer>();
        if (!screen) screen = dynamic_cast<cvSkySuccessLayer*>(battle_screens::OpenByName("cvSkySuccessLayer"));
        if (!screen) return false;
        // A screen that was already open still holds the former rewards; without this the new ones
        // would go on from its tags and counts.
        screen->CleanNode();
        screen->ShowStarCoinNum(victory.coins);
        const auto show = [&](const std::vector<kxStarryReward>& row, int place) {
            for (const kxStarryReward& reward : row) {
                // Kind 0 is a pet and is drawn as a portrait; other kinds go on to the item box
                // with their id and kind.
                if (reward.kind == 0) {
                    screen->showStarPetPicture(victory.glory, place, reward.id);
                } else {
                    const std::string frame = std::to_string(reward.id) + ".png";
                    screen->ShowStarGoodsPicture(victory.glory, place, frame.c_str(), reward.id, reward.kind);
                }
            }
        };
        show(victory.normalRow, 1);
        // Skipped without glory, because rowFor would then send row 2 to the plain row, among the
        // normal rewards.
        if (victory.glory) show(victory.gloryRow, 2);
        // A cell's position depends on how many its row holds in the end, so the layout waits
        // until the last reward is in.
        screen->SetNodePoint(victory.glory ? 1 : 2);
        screen->SetEndSLXKFB();
        return true;
    }
};

StarryBonusScreens g_bonusScreens;
// The comma expression runs the registration as this constant is initialised; the object it hands
// over is defined above it, and so is ready first.
const bool kBonusScreensRegistered = (kxStarryBonusPort::Register(&g_bonusScreens), true);

// Also gives the next free tag of a row, since cells are tagged 0, 1, 2 and so on as they are
// added. A null node counts as empty.
int childCount(eng::Node* node) { return node ? static_cast<int>(node->getChildren()->count()) : 0; }

constexpr float kMoreFontSize = 28.0f;  // as the coins won

}  // namespace

cvSkySuccessLayer* cvSkySuccessLayer::create() {
    cvSkySuccessLayer* screen = new cvSkySuccessLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvSkySuccessLayer::~cvSkySuccessLayer() {
    eng::releaseAndClear(mNode1);
    eng::releaseAndClear(mNode2);
    eng::releaseAndClear(mNode3);
    eng::releaseAndClear(mNodeReward1);
    eng::releaseAndClear(mNodeReward2);
    eng::releaseAndClear(mLabCoinNum);
}

bool cvSkySuccessLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvSkySuccessLayer::removeFromParent() {
    // However the screen goes, its return timer goes with it.
    unschedule(eng::scheduleSelector(&cvSkySuccessLayer::returnToStarrySky));
    mReturnScheduled = false;
    kxCcbControl::removeFromParent();
}

bool cvSkySuccessLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNode1) || KX_BIND(name, node, mNode2) ||
           KX_BIND(name, node, mNode3) || KX_BIND(name, node, mNodeReward1) || KX_BIND(name, node, mNodeReward2) ||
           KX_BIND(name, node, mLabCoinNum);
}

eng::MenuSelector cvSkySuccessLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvSkySuccessLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvSkySuccessLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSkySuccessLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
}

void cvSkySuccessLayer::CleanNode() {
    if (mNode1) mNode1->setVisible(true);
    if (mNode2) mNode2->setVisible(true);
    for (eng::Node* row : {mNodeReward1, mNodeReward2, mNode3}) {
        if (row) row->removeAllChildren();
    }
    // The counts were children of the rows just emptied, so these pointers must not outlive them;
    // null also lets placeFor give out cells again.
    for (NotDrawnCount*& more : mNotDrawn) more = nullptr;
}

void cvSkySuccessLayer::ShowStarCoinNum(int count) {
    if (mLabCoinNum) mLabCoinNum->setString(std::to_string(count));
}

eng::Node* cvSkySuccessLayer::rowFor(bool glory, int row) const {
    if (row != 1 && row != 2) return nullptr;
    // The plain layout has a single row, which rows 1 and 2 both lead to.
    if (!glory) return mNode3;
    return row == 1 ? mNodeReward1 : mNodeReward2;
}

NotDrawnCount*& cvSkySuccessLayer::notDrawnIn(eng::Node* row) {
    // Slot 2 takes whatever is not a glory row, so the argument should come from rowFor. The
    // result is a reference because placeFor stores the new count through it.
    return mNotDrawn[row == mNodeReward1 ? 0 : row == mNodeReward2 ? 1 : 2];
}

// Rewards one to five find fewer than five children and get tags 0 to 4. The sixth removes the
// cell tagged 4 and puts a count of 2 there, for that cell and itself; the seventh raises it to 3.
// The row stays at five children, so SetNodePoint places the count like a cell.
bool cvSkySuccessLayer::placeFor(eng::Node* row) {
    NotDrawnCount*& more = notDrawnIn(row);
    if (more) {
        more->Add();
        return false;
    }
    if (childCount(row) < kRowCells) return true;
    // The last cell gives its place to the count of it and this reward.
    row->removeChildByTag(kRowCells - 1);
    more = NotDrawnCount::create(2, kMoreFontSize);
    row->addChild(more, 2, kRowCells - 1);
    return false;
}

// CleanNode leaves both layouts visible; the first reward added afterwards hides the one not in
// use.
void cvSkySuccessLayer::showLayout(bool glory) {
    if (mNode1) mNode1->setVisible(glory);
    if (mNode2) mNode2->setVisible(!glory);
}

void cvSkySuccessLayer::ShowStarGoodsPicture(bool glory, int row, const char*, int id, int kind) {
    showLayout(glory);
    eng::Node* parent = rowFor(glory, row);
    if (!parent || !placeFor(parent)) return;
    auto* box = dynamic_cast<cvCommonItemBox*>(battle_screens::ReadByName("cvCommonItemBox"));
    // When placeFor says yes it has not changed the row, so a box that fails to load leaves no gap
    // in the tags.
    if (!box) return;
    box->SetItemInfo(id, kind, 0);
    // The tag is worked out before the child is added, so the first cell gets 0.
    parent->addChild(box, 1, childCount(parent));
}

void cvSkySuccessLayer::showStarPetPicture(bool glory, int row, int petId) {
    showLayout(glory);
    eng::Node* parent = rowFor(glory, row);
    if (!parent || !placeFor(parent)) return;
    auto* portrait = dynamic_cast<cvPortraitLineLayer*>(battle_screens::ReadByName("cvPortraitLineLayer"));
    if (!portrait) return;
    portrait->ShowPetInfoBySysId(petId, 1);
    parent->addChild(portrait, 0, childCount(parent));
}

void cvSkySuccessLayer::SetNodePoint(int layout) {
    const auto place = [](eng::Node* row, bool glory) {
        if (!row) return;
        const int n = childCount(row);
        const eng::Size& size = row->getContentSize();
        for (int i = 0; i < n; ++i) {
            eng::Node* cell = row->getChildByTag(i);
            if (!cell) continue;
            // Two glory cells have their middle at 0.5 and stand at -23.5 and 93.5; five stand at
            // -199, -82, 35, 152 and 269.
            float x;
            if (glory) {
                // The row's cells centred on it, 117 points apart.
                x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kGloryCellStep + kGloryCellShift;
            } else {
                // The step here is the row node's own width, and the middle index is an integer
                // division: with four cells it is 1, so they stand at -1, 0, 1 and 2 widths, each
                // plus 20.
                x = static_cast<float>(i - (n - 1) / 2) * size.width + kPlainCellShift;
            }
            cell->setPosition(x, size.height / 2.0f);
        }
    };
    if (layout == 2) {
        place(mNode3, false);
    } else if (layout == 1) {
        place(mNodeReward1, true);
        place(mNodeReward2, true);
    }
}

void cvSkySuccessLayer::SetEndSLXKFB() {
    scheduleOnce(eng::scheduleSelector(&cvSkySuccessLayer::returnToStarrySky), kReturnSeconds);
    // Follows the timer: set here, and cleared when the timer fires or the screen is removed.
    mReturnScheduled = true;
}

void cvSkySuccessLayer::returnToStarrySky(float) {
    mReturnScheduled = false;
    goBack();
}

void cvSkySuccessLayer::goBack() {
    const bool starSky = GameWorld::GetInst()->IsSS();
    // Removal can drop the last other reference to the screen, so this one keeps the object alive
    // until the method has finished with it.
    retain();
    removeFromParent();
    if (starSky) battle_screens::ReturnToMainScene(GAME_LAYER_STARRY_SKY);
    release();
}

void cvSkySuccessLayer::OnBtnClose(eng::Ref*) {
    // Outside the star-sky mode the button only closes the screen. Either way removeFromParent
    // cancels the timer, so the return does not run a second time.
    if (GameWorld::GetInst()->IsSS()) {
        goBack();
        return;
    }
    removeFromParent();
}

eng::Sprite* cvSkySuccessLayer::SetSuccessBackBg(eng::Node* sprite, int quality) {
    return star_screens::AddQualityFrame(sprite, quality);
}
