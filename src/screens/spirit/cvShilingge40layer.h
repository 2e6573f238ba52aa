#pragma once
// The spirit hall: the player's pets in a portrait list (formation first,
// then by star), the shown pet's portrait, stars, name, job, level, fight
// power, LingQi bar and talent, its five worn equipment slots against a paged
// grid of unworn equipment, and its skill rows; from it the LingQi level-up,
// the pet status and the equipment information popups open.
#include <map>
#include <string>

#include "engine/GuiPageView.h"
#include "engine/GuiWidget.h"
#include "engine/TableView.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class ClippingNode;
class Label;
class LabelAtlas;
class LabelBMFont;
class LayerColor;
class MenuItemImage;
class Sprite;
namespace gui {
class ListView;
}
}  // namespace eng
class cvEquipItem;
class cvSL40ViewDataSource;

// The name of a pet attribute 1 to 22 (a UI text); empty for any other id.
std::string Shilingge_GetAttrLabelStr(int id);

class cvShilingge40layer : public kxGuidedScreen, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvShilingge40layer";
    static constexpr const char* kHallSheet = "img/ui/shilingzhuangbei40/shilingzhuangbei40.plist";
    static constexpr const char* kPowerDigits = "img/unpackimg/num/zhandouli_num.png";
    static constexpr const char* kLevelDigits = "img/unpackimg/num/pet_level_num.png";
    static constexpr const char* kNameFont = "fonts/petnamefont.fnt";
    static constexpr const char* kGridFrame = "40191252.png";
    static constexpr const char* kGridsPanelName = "ItemGirdsPanel";
    static constexpr int kSlots = 5;             // helmet, glove, armour, desolation, shoes
    static constexpr int kStars = 5;
    static constexpr int kJobs = 4;
    static constexpr int kGridsPerPage = 20;
    static constexpr int kPanelCache = 3;
    static constexpr int kGridIconTag = 111;
    static constexpr int kWornGroupTag = 1011;
    static constexpr int kPortraitTag = 1;
    static constexpr int kSkillRowTag = 1;
    static constexpr float kPortraitScale = 0.65f;
    static constexpr float kFloatSpacing = 0.3f;
    static constexpr float kFloatRise = 100.0f;
    static constexpr float kFloatSeconds = 2.0f;
    static constexpr float kFloatFontSize = 27.0f;

    enum DisplayInfoTag { DISPLAY_NONE = 0, DISPLAY_EQUIPMENT = 1, DISPLAY_SKILL = 2 };
    enum GuideEquipMode { GUIDE_NONE = 0, GUIDE_UNWORN_GRID = 1, GUIDE_WORN_GRID = 2 };

    static cvShilingge40layer* create();
    ~cvShilingge40layer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    // Selectors.
    void OnBtnClosed(eng::Ref* sender);
    void OnBtnLevelUp(eng::Ref* sender);
    void OnBtnPetDetilInfo(eng::Ref* sender);
    void OnBtnEquip(eng::Ref* sender);
    void OnBtnSpellLevelUp(eng::Ref* sender);
    void OnBtnSpell(eng::Ref* sender);
    void OnBtnSkill(eng::Ref* sender);
    void OnBtnOneKeyEquip(eng::Ref*) {}
    void OnBtnEquipPageLeft(eng::Ref*) {}
    void OnBtnEquipPageRight(eng::Ref*) {}

    // Redraws everything of the shown pet; nothing when the player lacks it.
    void ShowMainPet();
    // Reloads the list, the worn grids and the pages, orders the pets again;
    // the list keeps its scroll offset.
    void RefleshPanel();
    void LevelUpRefleshPetPanel();
    // The first pet of the player's list becomes the shown one.
    void InitPanel();
    // The bar shows `value` of the shown pet's level span.
    void UpdateLingQiLine(int value);
    eng::Point GetShilingFullImgWPos() const;
    void SetAttrsChangeList(int equipmentId, bool isPutOn);
    void ShowAttrsChangeList();

    void ChangeDisplayInfo(int tag);
    void ChangeSkillOrSpell();
    void RefleshEquipmentsGrid();
    void SetPetLinesHighLine();
    void UpdateTianFuInfo();
    void setJob();
    void SetSkillLines();
    void ShowItemPageView();

    int GetCurPetId() const { return mCurPetId; }
    void SetCurPetId(int petId) { mCurPetId = petId; }
    int GetDisplayInfo() const { return mDisplayInfo; }
    int GetSkillOrSpell() const { return mSkillOrSpell; }
    const std::map<int, int>& GetAttrsAddMap() const { return mAttrsAddMap; }
    const std::map<int, int>& GetAttrsSubMap() const { return mAttrsSubMap; }
    eng::TableView* GetPetTableView() const { return mPetTableView; }
    cvSL40ViewDataSource* GetPetDataSource() const { return mPetDataSource; }
    eng::gui::PageView* GetItemPageView() const { return mItemPageView; }
    eng::gui::ListView* GetSkillListView() const { return mSkillListView; }
    eng::LayerColor* GetLingQiMask() const { return mLingQiMask; }
    eng::ClippingNode* GetLingQiClip() const { return mLingQiClip; }
    eng::LabelAtlas* GetPowerLabel() const { return mZhanDouLiAtlas; }
    eng::LabelAtlas* GetLevelLabel() const { return mPetLevelAtlas; }
    eng::LabelBMFont* GetNameLabel() const { return mPetNameFont; }
    // The touch layout over a worn grid (slot 0 to 4), or null.
    eng::gui::Layout* GetWornGridLayout(int slot) const;
    // Cell 0 to 19 of the panel on the current page, or null.
    eng::gui::Layout* GetPageCell(int index) const;
    eng::Node* GetGuideTarget() const { return mGuideTarget; }
    int GetGuideEquipMode() const { return mGuideEquipMode; }

    eng::Node* mShilingScollerNode = nullptr;
    eng::Node* mNodeItemPage = nullptr;
    eng::Node* mNodeItemInfo = nullptr;
    eng::Node* mNodeSkillList = nullptr;
    eng::Node* mNodeGridTouch = nullptr;
    eng::Node* mNodeSpellList = nullptr;
    eng::Node* mNodeSkillDesc = nullptr;
    eng::Node* mNodeSpellDesc = nullptr;
    eng::Sprite* mSprMainPetImg = nullptr;
    eng::Sprite* mSprStar[kStars] = {};
    eng::Sprite* mSprGrid[kSlots] = {};  // in slot order
    eng::Sprite* mSprLingQITiao = nullptr;
    eng::Sprite* mSprTianFuIcon = nullptr;
    eng::Sprite* mSprJob[kJobs] = {};
    eng::Label* mLabelPetName = nullptr;
    eng::Label* mLabelZhandouli = nullptr;
    eng::Label* mLabelPetLevel = nullptr;
    eng::Label* mLabelTianFuDesc = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;
    eng::MenuItemImage* mBtnLevelUp = nullptr;
    eng::MenuItemImage* mBtnOneKeyEquip = nullptr;

protected:
    cvShilingge40layer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    // Opening.
    void CreateLabels();
    void CreatePetTableView();
    void CreateItemPageView();
    void CreateSkillList();
    void CreatePetEquipmentGridsTouchLayout();
    void CreatePetLingQiLine();
    // Reloads the list, keeping its scroll offset.
    void ReloadPetTable();

    // The unworn-equipment pages.
    void SetPages();
    eng::gui::Layout* CreateGridsPanel();
    void PlacePanelOn(int page);
    void FillPage(int page);
    void OnPageTurned(eng::Ref* sender, eng::gui::PageViewEventType type);
    void OnGridCellTouch(eng::Ref* sender, eng::gui::TouchEventType type);
    void OnWornGridTouch(eng::Ref* sender, eng::gui::TouchEventType type);
    void OnSkillItemTouch(eng::Ref* sender, eng::gui::TouchEventType type);
    // What a touch end on a grid cell / a worn-grid layout does.
    void GridCellAction(eng::Node* cell);
    void WornGridAction(eng::Node* layout);
    // The worn piece whose id a grid holds, or null.
    cvEquipItem* WornAt(int slot) const;

    // The tutorial.
    void ShowGuidePet();
    void FindLevelledEquipment();
    void OnGuideDialogEnd(void* step);

    int mCurPetId = 0;
    int mDisplayInfo = DISPLAY_NONE;
    int mSkillOrSpell = 2;
    std::map<int, int> mAttrsAddMap;
    std::map<int, int> mAttrsSubMap;
    eng::TableView* mPetTableView = nullptr;
    cvSL40ViewDataSource* mPetDataSource = nullptr;  // retained
    eng::gui::PageView* mItemPageView = nullptr;
    eng::Array* mItemPanelCache = nullptr;  // retained
    eng::gui::ListView* mSkillListView = nullptr;
    eng::gui::TouchGroup* mWornGroup = nullptr;
    eng::LayerColor* mLingQiMask = nullptr;
    eng::ClippingNode* mLingQiClip = nullptr;
    eng::LabelAtlas* mZhanDouLiAtlas = nullptr;
    eng::LabelAtlas* mPetLevelAtlas = nullptr;
    eng::LabelBMFont* mPetNameFont = nullptr;
    int mGuideEquipMode = GUIDE_NONE;
    eng::Node* mGuideTarget = nullptr;  // retained
};

class cvShilingge40layerLoader : public kxScreenLoader<cvShilingge40layer, cvShilingge40layerLoader> {};
