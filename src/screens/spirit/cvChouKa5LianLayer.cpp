/*
 * Presents the pets of a multiple draw: a five-card animation first, then one large card at a time
 * with its information panel. The factory stores the ids and starts Animation1; its end starts
 * Animation2, and the end of that shows the icons and reveals the first pet. Touching an icon
 * reveals another pet through the same ShowShilingInfo, and the panel is filled when that card's
 * movement ends. The touch areas are made at layout load, before the ids are known, and are
 * switched on or off once the cards are filled.
 */
#include "screens/spirit/cvChouKa5LianLayer.h"

#include <cstdio>

#include "base/table/PetTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Bone.h"
#include "engine/IntervalActions.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvChouKaScreens.h"
#include "screens/spirit/cvChoukaIcionLine.h"
#include "screens/spirit/cvShilingDetilInfoLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "ui/kxArmatureFileUse.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvChouKa5LianLayer", cvChouKa5LianLayerLoader)

namespace {

// A format with a single number ignores b: "petIcon_%d" with 3 gives "petIcon_3", and
// "kapianxing%d%d" with 2 and 4 gives "kapianxing24". Names over 63 characters are cut.
std::string Numbered(const char* format, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// The display of a bone (the bone itself when it shows none) shown or hidden.
void ShowBone(eng::Armature* armature, const std::string& name, bool shown) {
    eng::Bone* bone = armature->getBone(name);
    if (!bone) return;
    eng::Node* display = bone->getDisplayRenderNode();
    (display ? display : static_cast<eng::Node*>(bone))->setVisible(shown);
}

}  // namespace

cvChouKa5LianLayer* cvChouKa5LianLayer::create() { return kxNewScreen<cvChouKa5LianLayer>(); }

cvChouKa5LianLayer* cvChouKa5LianLayer::CreateChouKaLayerAndShowAni(const std::vector<int32_t>& petIds) {
    // An empty draw opens no screen, so callers must expect null.
    if (petIds.empty()) return nullptr;
    cvChouKa5LianLayer* screen = cvSpiritScreens::Open<cvChouKa5LianLayer>(kClassName);
    if (!screen) return nullptr;
    // The ids must be in place before the animation starts, as ShowChouka5lianchouAni reads them
    // to fill the cards.
    screen->mPetIds.insert(screen->mPetIds.end(), petIds.begin(), petIds.end());
    screen->ShowChouka5lianchouAni();
    return screen;
}

cvChouKa5LianLayer::~cvChouKa5LianLayer() {
    // The cells are bound by number into an array, so they are released in a loop; taking them by
    // reference lets the array entries be cleared too.
    for (cvChoukaIcionLine*& cell : mCCB_Pet) eng::releaseAndClear(cell);
    kxReleaseMembers(mInfoPanel, mNodeShowAni, mNodePetAni, mNodeGuangQuan, mNodePetInfo, mNodePetBtns, mSprname,
                     mFontPetName, mNameLabel, mFiveCardArmature);
    // These three releases pair with the three Use calls in onLayoutLoaded; a file added there
    // needs its release here.
    kxArmatureFileUse::Release(cvChouKaScreens::kCardFile);
    kxArmatureFileUse::Release(cvChouKaScreens::kFiveCardFile);
    kxArmatureFileUse::Release(cvChouKaScreens::kRingFile);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kHeadSheet);
}

bool cvChouKa5LianLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChouKa5LianLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // A negative result means the name is not one of the numbered cells, and the ordinary members
    // below are tried.
    const int i = cvSpiritScreens::NumberedMember(name, "mCCB_Pet_", kCells);
    if (i >= 0) return BindMember(name, name, node, mCCB_Pet[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mInfoPanel) || KX_BIND(name, node, mNodeShowAni) ||
           KX_BIND(name, node, mNodePetAni) || KX_BIND(name, node, mNodeGuangQuan) ||
           KX_BIND(name, node, mNodePetInfo) || KX_BIND(name, node, mNodePetBtns) || KX_BIND(name, node, mSprname) ||
           KX_BIND(name, node, mFontPetName);
}

eng::MenuSelector cvChouKa5LianLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnReturn", &cvChouKa5LianLayer::OnBtnReturn);
    return nullptr;
}

eng::ControlSelector cvChouKa5LianLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvChouKa5LianLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    if (mInfoPanel) mInfoPanel->setIsAttachToChouKa(true);
    kxArmatureFileUse::Use(cvChouKaScreens::kCardFile);
    kxArmatureFileUse::Use(cvChouKaScreens::kFiveCardFile);
    kxArmatureFileUse::Use(cvChouKaScreens::kRingFile);
    eng::assignRetained(mNameLabel, cvChouKaScreens::ReplaceWithNameLabel(mSprname));
    // Needs the bound cells and mNodePetBtns, so it can run only once the layout is loaded.
    CreateIconTouchAreas();
    if (mInfoPanel) mInfoPanel->setTouchEnabled(false);
    cvSpiritScreens::Show(mNodePetInfo, false);
    RegisterGuide(-1);
}

void cvChouKa5LianLayer::CreateIconTouchAreas() {
    if (!mNodePetBtns) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodePetBtns->addChild(group);
    for (int i = 0; i < kCells; ++i) {
        cvChoukaIcionLine* cell = mCCB_Pet[i];
        if (!cell) continue;
        eng::gui::Layout* panel = eng::gui::Layout::create();
        panel->setContentSize(cell->getContentSize());
        panel->setTouchEnabled(true);
        // A bare pointer without a reference; the cell stays alive because mCCB_Pet holds it until
        // the destructor.
        panel->setUserData(cell);
        // The panel must join the group before it is positioned, because the conversion below goes
        // through its parent.
        group->addWidget(panel);
        eng::Node* parent = cell->getParent();
        // The cell's position is in its own parent's space. It goes through world space because
        // the panel hangs under a different parent.
        const eng::Point world = parent ? parent->convertToWorldSpace(cell->getPosition()) : cell->getPosition();
        const eng::Size& size = panel->getContentSize();
        // The cell's position is taken as its centre and the panel's as its lower left corner,
        // hence the half size. A cell of 80 x 80 centred at (200, 120) gets its panel at (160,
        // 80).
        panel->setPosition(panel->getParent()->convertToNodeSpace(world) - eng::Point(size.width * 0.5f, size.height * 0.5f));
        panel->addTouchEventListener(this, eng::gui::touchEventSelector(&cvChouKa5LianLayer::OnIconTouch));
        mIconPanels[i] = panel;
    }
}

eng::gui::Layout* cvChouKa5LianLayer::GetIconPanel(int index) const {
    return index >= 0 && index < kCells ? mIconPanels[index] : nullptr;
}

void cvChouKa5LianLayer::OnIconTouch(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    auto* panel = dynamic_cast<eng::gui::Layout*>(sender);
    // Only a touch that ends on the icon reveals its pet.
    if (!panel || !panel->hitTest(panel->getTouchEndPos())) return;
    auto* cell = panel ? static_cast<cvChoukaIcionLine*>(panel->getUserData()) : nullptr;
    // An empty cell carries pet id 0; ShowShilingInfo changes nothing for an id without a pet
    // record.
    if (cell) ShowShilingInfo(cell->GetPetId());
}

void cvChouKa5LianLayer::ShowChouka5lianchouAni() {
    eng::Armature* armature = eng::Armature::create("kapaidong5");
    // Retained besides being a child, so the member stays valid until OnFiveCardMovement or the
    // destructor lets it go.
    eng::assignRetained(mFiveCardArmature, armature);
    cvChouKaScreens::AddOverlay(this, mNodeShowAni, armature);
    cvChouKaScreens::Play(armature, "Animation1");
    armature->getAnimation()->setMovementEventCallFunc(
        this, eng::movementEventSelector(&cvChouKa5LianLayer::OnFiveCardMovement));
    // Loaded ahead of the loop, which makes its portrait sprites from these images.
    cvLoadCardResource::LoadSmallCarListResource();
    for (int i = 1; i <= kCells; ++i) {
        // Only drawn pets the player has fill a card; the others stay hidden.
        const bool drawn = static_cast<size_t>(i) <= mPetIds.size();
        const int petId = drawn ? mPetIds[static_cast<size_t>(i - 1)] : 0;
        const PetTable_s* record = drawn ? cvCardScreens::PetRecordOf(cvCardScreens::PlayerPet(petId)) : nullptr;
        if (eng::Bone* icon = armature->getBone(Numbered("petIcon_%d", i))) {
            if (record) {
                // The portrait is put in as display 0 of the bone and then switched to, so it
                // replaces what the card showed there.
                icon->addDisplay(
                    cvLoadCardResource::CreateSprite(cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait)), 0);
                icon->changeDisplayWithIndex(0, true);
            }
            icon->setVisible(record != nullptr);
        }
        for (int j = 1; j <= kStars; ++j) {
            // Stars are numbered from 1 on each card: a pet of 3 stars on card 2 shows
            // kapianxing21 to kapianxing23 and hides the rest. A card without a record hides them
            // all.
            ShowBone(armature, Numbered("kapianxing%d%d", i, j), record && j <= record->star);
        }
        cvChoukaIcionLine* cell = mCCB_Pet[i - 1];
        if (cell) {
            // The id is reset to 0 for a card without a record, so the cell does not keep an
            // earlier pet.
            cell->SetPetId(record ? petId : 0);
            if (record) cell->ShowPetInfo(petId);
            cell->setVisible(record != nullptr);
        }
        // The panel is a separate node from the cell, so hiding the cell alone would leave its
        // area open to touches.
        if (mIconPanels[i - 1]) mIconPanels[i - 1]->setTouchEnabled(record != nullptr);
    }
    // The icons stay hidden until OnFiveCardMovement has seen the second movement end.
    cvSpiritScreens::Show(mNodePetBtns, false);
}

void cvChouKa5LianLayer::OnFiveCardMovement(eng::Armature* armature, eng::MovementEventType type,
                                            const std::string& movement) {
    if (!cvChouKaScreens::IsEnd(type)) return;
    if (movement == "Animation1") {
        // The same armature goes on, so its callback is still set and reports the end of
        // Animation2 here too.
        cvChouKaScreens::Play(armature, "Animation2");
        return;
    }
    if (movement != "Animation2") return;
    retain();  // the armature's callback runs inside its step
    // The armature leaves the scene and then loses this screen's reference; it must not be used
    // after these two lines.
    armature->removeFromParent();
    eng::releaseAndClear(mFiveCardArmature);
    cvSpiritScreens::Show(mNodePetBtns, true);
    // The first pet is revealed without a touch, so the screen does not wait with an empty card.
    if (!mPetIds.empty()) ShowShilingInfo(mPetIds.front());
    release();
}

void cvChouKa5LianLayer::ShowShilingInfo(int petId) {
    cvPet* pet = cvCardScreens::PlayerPet(petId);
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    // Checked before anything is removed: for an unknown pet the card and panel on show remain.
    if (!record || !mNodePetAni) return;
    // One card at a time. Removing the former one also keeps it from finishing later and filling
    // the panel with its own pet when icons are touched in quick succession.
    mNodePetAni->removeAllChildren();
    eng::Armature* armature = eng::Armature::create("kapaidong");
    mNodePetAni->addChild(armature);
    cvChouKaScreens::Play(armature, "Animation1");
    armature->getAnimation()->setMovementEventCallFunc(
        this, eng::movementEventSelector(&cvChouKa5LianLayer::OnPetCardMovement));
    cvChouKaScreens::ShowPortrait(armature, record);
    // The card carries its pet along, and OnPetCardMovement reads it from there, so no member has
    // to remember which pet is being revealed.
    armature->setUserObject(pet);
    // The panel and the light ring of the former pet disappear until the new card has finished.
    cvSpiritScreens::Show(mNodePetInfo, false);
    if (mNodeGuangQuan) mNodeGuangQuan->removeAllChildren();
}

void cvChouKa5LianLayer::OnPetCardMovement(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    if (!cvChouKaScreens::IsEnd(type)) return;
    armature->getAnimation()->stop();
    auto* pet = dynamic_cast<cvPet*>(armature->getUserObject());
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    // The panel is refreshed by the pet's own instance id, taken from the object the card carried.
    if (mInfoPanel && pet) mInfoPanel->RefreshUI(pet->getPetThisId());
    if (record) SetName(record->name);
    cvSpiritScreens::Show(mNodePetInfo, true);
    if (mInfoPanel) {
        // An unfinished pop from an earlier reveal is stopped first, or it would go on changing
        // the scale alongside the new one. The panel then grows from nothing to full size in
        // kPopSeconds.
        mInfoPanel->stopAllActions();
        mInfoPanel->setScale(0.0f);
        mInfoPanel->runAction(eng::ScaleTo::create(kPopSeconds, 1.0f));
    }
    // ShowShilingInfo emptied this node at the start of the reveal, so rings do not pile up.
    cvChouKaScreens::AddLightRing(mNodeGuangQuan);
}

void cvChouKa5LianLayer::SetName(const std::string& name) {
    if (mNameLabel) mNameLabel->setString(name);
}

void cvChouKa5LianLayer::OnBtnReturn(eng::Ref*) {
    // Leaving the parent may destroy the screen, so nothing may follow this call.
    removeFromParent();
}
