#pragma once
// The equipment level-up screen: the piece's name written top to bottom, its
// icon, its attributes now beside their values after one level-up, the level
// index and the next, and the cost of the step; the button sends the
// level-up request (the server decides). Opened over the information popup.
#include <string>

#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
}  // namespace eng
class cvEquipItem;

class cvEquipmentLevelUpLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvEquipmentLevelUpLayer";
    static constexpr const char* kNameFont = "fonts/equipment_name_bmfont.fnt";
    static constexpr const char* kAttrFont = "fonts/shuxing_font.fnt";
    static constexpr const char* kArrowFrame = "40192651.png";
    static constexpr int kNameTag = 1;  // the name label in "mNameNode"
    static constexpr float kRowStep = 45.0f;
    static constexpr float kNameX = -30.0f;
    static constexpr float kValueX = 170.0f;
    static constexpr float kArrowX = 260.0f;
    static constexpr float kNextX = 270.0f;

    static cvEquipmentLevelUpLayer* create();
    // Opens the screen for the equipment; the screen, or null.
    static cvEquipmentLevelUpLayer* CreateWithEid(int equipmentId);
    ~cvEquipmentLevelUpLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the screen, registers with the tutorial, moves the level-up button.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    // Name, icon and attributes of the equipment shown (after every level-up result).
    void RefleshPanelInfo();
    void SetEquipmentName();
    void SetEquipmentIcon();
    // The attribute rows (ascending id) with the value after the level-up of
    // the same attribute, the level row and the cost.
    void SetEquipmentAttr();
    // The attribute's name; empty for an id outside 1 to 22.
    static std::string GetAttrLabelStr(int attributeId);

    // Sends the level-up request (the client checks nothing).
    void OnBtnLevelUp(eng::Ref* sender);
    void OnBtnClosed(eng::Ref* sender);

    int GetEquipmentId() const { return mEquipmentId; }

    eng::Label* mLabelLevel = nullptr;
    eng::Label* mLabelSMZ = nullptr;
    eng::Label* mLabelWFHJ = nullptr;
    eng::Label* mLabelNFKX = nullptr;
    eng::Label* mLabelNeedMoney = nullptr;
    eng::Node* mNameNode = nullptr;
    eng::Node* mNodeEquipIcon = nullptr;
    eng::Node* mNodeAttrList = nullptr;
    eng::MenuItemImage* mBtnLevelUp = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;

protected:
    cvEquipmentLevelUpLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    cvEquipItem* Equipment() const;
    // A black label: a name in the attribute font, or a number.
    void AddName(const std::string& text, float y);
    void AddNumber(const std::string& text, float x, float y, const eng::Point& anchor);
    void AddArrow(float y);

    int mEquipmentId = 0;
};

class cvEquipmentLevelUpLayerLoader : public kxScreenLoader<cvEquipmentLevelUpLayer, cvEquipmentLevelUpLayerLoader> {
};
