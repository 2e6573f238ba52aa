#pragma once
// The pet status screen: the pet's description and its attributes, each
// split into the pet's own value and the bonus of the equipment it wears.
// Opened from the spirit hall sliding in; the two draw result screens embed
// it and refresh it for each drawn pet.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Dictionary;
class Label;
namespace gui {
class ScrollView;
}
}  // namespace eng

class cvShilingDetilInfoLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvShilingDetilInfoLayer";
    static constexpr int kValueLabels = 20;
    static constexpr float kValueFontSize = 25.0f;
    static constexpr float kSlideSeconds = 0.2f;

    // A row label and the attribute it shows (0: the row is hidden).
    struct Row {
        const char* label;
        int attribute;
    };
    static const Row kRows[kValueLabels];

    static cvShilingDetilInfoLayer* create();
    // Opens the screen for the pet, sliding in when `animate`; the screen or null.
    static cvShilingDetilInfoLayer* CreateWithEid(int petId, bool animate);
    ~cvShilingDetilInfoLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places itself and builds the description and attribute scroll views.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    virtual bool getIsAttach() const { return mIsAttach; }
    virtual void setIsAttach(bool attach) { mIsAttach = attach; }
    virtual bool getIsAttachToChouKa() const { return mIsAttachToChouKa; }
    virtual void setIsAttachToChouKa(bool attach) { mIsAttachToChouKa = attach; }

    // Shows the pet: its worn equipment, then every row.
    void RefreshUI(int petId);
    void GetCurrentPetEquipments();
    // The sum of the worn equipment's base attributes of that id.
    int GetCurrentPetEquipmentsAddAttr(int id) const;
    void refleshPanelInfo();
    // The values of one row label: the growth change, the bonus and the own value.
    void CreateValues(eng::Label* rowLabel, int id);
    void ShowUPAni();
    // Slides out and closes, once.
    void EndAni();
    void OnBtnYulan(eng::Ref* sender);

    int GetPetId() const { return mPetId; }
    eng::Label* GetDescLabel() const { return mDescLabel; }
    eng::Label* GetRowLabel(const std::string& name) const;
    eng::gui::ScrollView* GetAttrScroll() const { return mAttrScroll; }
    eng::gui::ScrollView* GetDescScroll() const { return mDescScroll; }

    eng::Node* mNodeAni = nullptr;
    eng::Node* mNodeDesc = nullptr;
    eng::Node* mNodeInnerAttr = nullptr;
    eng::Node* mNodeAttrList = nullptr;
    eng::Label* mValueLabels[kValueLabels] = {};
    eng::Label* mAddLabels[kValueLabels] = {};

protected:
    cvShilingDetilInfoLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    // Fades every coloured node under the node (recursively) in or out.
    static void FadeTree(eng::Node* node, bool in);

    int mPetId = 0;
    eng::Array* mPetEquipments = nullptr;  // retained
    eng::Dictionary* mRowLabels = nullptr;  // retained
    eng::gui::ScrollView* mDescScroll = nullptr;
    eng::gui::ScrollView* mAttrScroll = nullptr;
    eng::Label* mDescLabel = nullptr;
    bool mIsEnding = false;
    bool mIsAttach = false;
    bool mIsAttachToChouKa = false;
};

class cvShilingDetilInfoLayerLoader : public kxScreenLoader<cvShilingDetilInfoLayer, cvShilingDetilInfoLayerLoader> {};
