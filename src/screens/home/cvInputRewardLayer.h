#pragma once
// The gift-code popup: an edit box over the label that shows the typed code,
// and a confirm button that sends a code of exactly kCodeBytes bytes as typed.
// A touch on the popup outside its button and box closes it when it ends.
#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvInputRewardLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr size_t kCodeBytes = 8;
    static constexpr int kMaxLength = 16;

    static cvInputRewardLayer* create();
    ~cvInputRewardLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Into the visible area; the edit box over the label (this popup its
    // delegate, at most 16 characters, no placeholder); the label emptied.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The box takes the label's text when editing begins; the label takes
    // the box's text, and the box is emptied, on the return key.
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxReturn(eng::EditBox* box) override;

    // Sends the label's text when it is exactly 8 bytes long (the main-scene
    // facade shows the loading mask); otherwise the toast "RET_CDKEY_ERROR".
    void OnBtnConfirm(eng::Ref* sender);
    // A touch that reaches the popup itself closes it when it ends.
    void onTouchEnded(eng::Touch* touch) override;

    eng::EditBox* GetEditBox() const { return mEditBox; }

    eng::Label* mLabelInputBar = nullptr;

protected:
    cvInputRewardLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    eng::EditBox* mEditBox = nullptr;  // a child of the label's parent
};

class cvInputRewardLayerLoader : public kxScreenLoader<cvInputRewardLayer, cvInputRewardLayerLoader> {};
