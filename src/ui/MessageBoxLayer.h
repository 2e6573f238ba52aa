#pragma once
// The OK message box: a message in a 450 x 160 text box and one button that
// closes it. Its layout's root class is "MessageBox", the name its loader is
// registered under. The layout has no title label, so a title is not shown.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class MessageBoxLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/system/tishi3.ccbi";

    static MessageBoxLayer* create();
    ~MessageBoxLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;

    static void ShowMessageBox(const std::string& title, const std::string& message);
    // The same with the text of "UI_CommonInfo_Tip" as the title.
    static void ShowMessageBox(const std::string& message);
    void onEnterClicked(eng::Ref* sender);

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Sets the message's text box to 450 x 160.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Label* mLabelMsg = nullptr;

protected:
    MessageBoxLayer() = default;
};

class MessageBoxLayerLoader : public kxScreenLoader<MessageBoxLayer, MessageBoxLayerLoader> {};
