#pragma once
// The letter form: content, sender and title fields, each with an edit box
// over its label. Receiving opens the received-letter layout; writing and
// paging do nothing. No layout path is registered for it and nothing opens
// it. It takes every touch and closes only by its button.
#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvMailSendLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr const char* kReceivedLetterLayout = "data/ccb/chongwu/daoju/youjianshouxin.ccbi";

    static cvMailSendLayer* create();
    ~cvMailSendLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // An edit box over each of the three labels.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The box takes the text of its label.
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    // The box's label takes its text; then the box (and any other) is emptied.
    void editBoxReturn(eng::EditBox* box) override;

    void OnBtnClose(eng::Ref* sender);
    // Opens the received letter and closes this form.
    void OnBtnReceiveLetter(eng::Ref* sender);
    void OnButtonWriteLetter(eng::Ref* sender);
    void OnButtonFenYe(eng::Ref* sender);

    static constexpr int kFields = 3;
    eng::EditBox* getBox(int field) const { return mBoxes[field]; }

    eng::Label* mLabelContent = nullptr;
    eng::Label* mLabelSender = nullptr;
    eng::Label* mLabelTitle = nullptr;

protected:
    cvMailSendLayer() = default;

    // The label a box lies over, or null.
    eng::Label* LabelOf(const eng::EditBox* box) const;

    eng::EditBox* mBoxes[kFields] = {};  // over content, sender, title
};

class cvMailSendLayerLoader : public kxScreenLoader<cvMailSendLayer, cvMailSendLayerLoader> {};
