#pragma once
// A row of the inlay list: one soul jade (its icon, name and bonus) and a
// button that inlays it into the selected socket (through the confirm
// window) or removes it from there (at once).
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvEquipmentInlayLine : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvEquipmentInlayLine";

    static cvEquipmentInlayLine* create();
    ~cvEquipmentInlayLine() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Loads the soul-jade sheet.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the jade (its goods id) for the socket of the equipment, with the
    // inlay caption in inlay mode and the remove caption otherwise.
    void ShowHYInfo(int jadeId, int equipmentId, int socket, bool inlayMode);
    // Every bonus of the jade's effect, "name+value", one a line.
    void SetAttr();
    // The attribute's name; empty for an id outside 1 to 22.
    static std::string GetAttrLabelByTag_inlay(int attributeId);
    // Nothing while the jade, equipment or socket is 0; inlay mode opens the
    // confirm window, remove mode sends the removal.
    void OnBtnXianQian(eng::Ref* sender);

    int GetJadeId() const { return mJadeId; }
    int GetEquipmentId() const { return mEquipmentId; }
    int GetSocket() const { return mSocket; }
    bool IsInlayMode() const { return mInlayMode; }

    eng::MenuItemImage* mBtnXianQian = nullptr;
    eng::Label* mLabelName = nullptr;
    eng::Label* mLabelAttr = nullptr;
    eng::Sprite* mSprXQ = nullptr;
    eng::Sprite* mSprZC = nullptr;
    eng::Sprite* mSprGrid = nullptr;

protected:
    cvEquipmentInlayLine() = default;
    template <class T>
    friend T* kxNewScreen();

    int mJadeId = 0;
    int mEquipmentId = 0;
    int mSocket = 0;
    bool mInlayMode = true;
};

class cvEquipmentInlayLineLoader : public kxScreenLoader<cvEquipmentInlayLine, cvEquipmentInlayLineLoader> {};
