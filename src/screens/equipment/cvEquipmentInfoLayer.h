#pragma once
// The equipment information popup, opened by the spirit hall for one piece of
// the bag on behalf of one pet: name, level index, the two lowest attributes,
// the pet job it is made for and its five soul-jade sockets; from it the
// piece is put on or taken off, levelled up or inlaid. A touch that ends on
// the popup outside its buttons closes it.
#include <string>

#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class LabelBMFont;
class MenuItemImage;
class NineSliceSprite;
class Sprite;
}  // namespace eng
class cvEquipItem;

class cvEquipmentInfoLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvEquipmentInfoLayer";
    static constexpr const char* kNameFont = "fonts/equipment_name_bmfont.fnt";
    static constexpr const char* kSocketFont = "fonts/arial.ttf";
    static constexpr int kSockets = 5;
    static constexpr int kJobMarks = 4;
    static constexpr int kSocketContentTag = 1;

    static cvEquipmentInfoLayer* create();
    // Opens the popup for the equipment and the pet; the popup, or null.
    static cvEquipmentInfoLayer* CreateWithEid(int equipmentId, int petId);
    ~cvEquipmentInfoLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the popup, loads the soul-jade sheet, registers with the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Replaces the layout's name label with one in the equipment name font.
    void ChangeWordsFont();
    void ShowEquipInfo(int equipmentId);
    // ShowEquipInfo of the equipment shown (after a level-up result).
    void RefreshPanel();
    // The take-on caption while the piece is not worn, the take-off one while it is.
    void SetIsEquip();
    // The first two attributes in ascending id.
    void SetEquipAttrs();
    // The job mark of the first job the piece is made for.
    void SetJob();
    // The sockets: as many open as the piece's colour, each empty or with its jade.
    void SetHunYuInfo();
    // The panel and socket backgrounds and the groups, sized for the open sockets (at most 5).
    void SetHunYuPanelHeight();
    // The attribute's name; "智力加成" for an id outside 1 to 22.
    static std::string GetAttrLabelByTag(int attributeId);

    // Puts the piece on the pet in the slot of its type, or takes it off (slot 0).
    void OnBtnTakeOn(eng::Ref* sender);
    void OnBtnLevelUp(eng::Ref* sender);
    void OnBtnXiangQian(eng::Ref* sender);

    int GetEquipmentId() const { return mEquipmentId; }
    int GetPetId() const { return mPetId; }
    // The name label in use (the bitmap-font one once the font is changed).
    eng::Node* GetNameLabel() const;

    eng::Node* mNodeEquipBtns = nullptr;
    eng::Node* mNodeUnEquipBtns = nullptr;
    eng::Node* mNodePanelInfo = nullptr;
    eng::Node* mS9Spr_grid[kSockets] = {};
    eng::NineSliceSprite* mSpr9BgPanel = nullptr;
    eng::NineSliceSprite* mSprite9_grid_bg = nullptr;
    eng::Sprite* mSprType[kJobMarks] = {};
    eng::Label* mLabelName = nullptr;
    eng::Label* mLabelLevel = nullptr;
    eng::Label* mLableAttr_1 = nullptr;
    eng::Label* mLableAttr_2 = nullptr;
    eng::Label* mLabelValue_1 = nullptr;
    eng::Label* mLabelValue_2 = nullptr;
    eng::Sprite* mSprTakeOn = nullptr;
    eng::Sprite* mSprTakeOff = nullptr;
    eng::MenuItemImage* mBtnTakeOn = nullptr;
    eng::MenuItemImage* mBtnOnXiangQian = nullptr;
    eng::MenuItemImage* mBtnOnLevelUp = nullptr;

protected:
    cvEquipmentInfoLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    cvEquipItem* Equipment() const;
    void ShowSocket(eng::Node* cell, int jade);

    eng::LabelBMFont* mNameLabel = nullptr;  // retained
    int mEquipmentId = 0;
    int mPetId = 0;
};

class cvEquipmentInfoLayerLoader : public kxScreenLoader<cvEquipmentInfoLayer, cvEquipmentInfoLayerLoader> {};
