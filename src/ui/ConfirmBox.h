#pragma once
// The yes/no box: a question, two buttons, and a callback on the target that
// receives the answer and a parameter object. The callback runs while the box
// is still open (it may open another box); then the box closes.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class ConfirmBox : public kxCcbControl {
public:
    using ConfirmCallback = void (eng::Ref::*)(bool yes, eng::Ref* param);
    static constexpr const char* kLayoutFile = "data/ccb/jichuxitong/tishikuang.ccbi";

    static ConfirmBox* create();
    ~ConfirmBox() override;
    bool init() override;
    // Boxes register at priority 0, swallowing, until the UI layer renumbers them.
    void registerWithTouchDispatcher() override;

    // Opens the box; null when it cannot be opened.
    static ConfirmBox* ShowConfirm(const std::string& message, const std::string& yesText, const std::string& noText,
                                   eng::Ref* target, ConfirmCallback callback, eng::Ref* param);
    // The same with the texts of "UI_CommonInfo_Yes" and "UI_CommonInfo_No" on the buttons.
    static ConfirmBox* ShowConfirm(const std::string& message, eng::Ref* target, ConfirmCallback callback,
                                   eng::Ref* param);
    void SetConfirmInfo(const std::string& message, const std::string& yesText, const std::string& noText,
                        eng::Ref* target, ConfirmCallback callback, eng::Ref* param);
    void onYesClick(eng::Ref* sender);
    void onNoClick(eng::Ref* sender);

    virtual eng::Ref* getTargetObject() const { return mTargetObject; }
    virtual void setTargetObject(eng::Ref* object);
    virtual eng::Ref* getParamObject() const { return mParamObject; }
    virtual void setParamObject(eng::Ref* object);

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Node* mNodeMsgBg = nullptr;
    eng::Label* mLabelMsg = nullptr;
    eng::Label* mLabelYes = nullptr;
    eng::Label* mLabelNo = nullptr;
    eng::Ref* mTargetObject = nullptr;
    ConfirmCallback mConfirmCallback = nullptr;
    eng::Ref* mParamObject = nullptr;

protected:
    ConfirmBox() = default;
    void answer(bool yes);
};

class ConfirmBoxLoader : public kxScreenLoader<ConfirmBox, ConfirmBoxLoader> {};
