#pragma once
// The seal-stone synthesis node: which of seven seal-stone pictures the
// player's bag can fill for one stone level, under a title naming the level.
// Kept ready for a synthesis screen: nothing opens it yet.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvStoneHeCheng : public kxCcbControl {
public:
    static constexpr int kFirstSlotTag = 1001;  // slots 1001 .. 1007 under "mFengYinShi"
    static constexpr int kSlots = 7;
    static constexpr int kPictureTag = 1001;    // the picture of a slot

    static cvStoneHeCheng* create();
    ~cvStoneHeCheng() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // InitFYS.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetStoneLv(int level) { mStoneLv = level; }
    int GetStoneLv() const { return mStoneLv; }
    // The picture of the slot of that tag shown or hidden, when there is such a slot.
    void ShowOneFYS(bool show, int slotTag);
    // Every slot's picture hidden.
    void InitFYS();
    // The pictures of the recipe places that goods of the stone level's star fill.
    void UpdateFYSPicture();
    // The pictures, then the title of the level.
    void RefreshUI();
    // "UI_TEXT_FYS_SangX" for level 3, "UI_TEXT_FYS_SiX" for 4, "UI_TEXT_FYS_WX" otherwise.
    static const char* TitleKey(int level);

    eng::Node* mFengYinShi = nullptr;
    eng::Label* mHeChengTitle = nullptr;

protected:
    cvStoneHeCheng() = default;
    template <class T>
    friend T* kxNewScreen();

    int mStoneLv = 0;
};

class cvStoneHeChengLoader : public kxScreenLoader<cvStoneHeCheng, cvStoneHeChengLoader> {};
