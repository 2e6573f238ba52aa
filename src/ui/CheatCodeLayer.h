#pragma once
// The game master's command console: an edit box of at most 32 characters
// and an execute button that hands the typed command to the system menu's
// service (which sends nothing: the game has no request for it). No code of
// the game opens it; a layout with a node of its class does (the bundled one
// is kLayoutFile).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class EditBox;
}

class CheatCodeLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/system/cheat_code_layer.ccbi";
    static constexpr int kMaxCommandLength = 32;

    static CheatCodeLayer* create();
    ~CheatCodeLayer() override;
    bool init() override;
    // At priority 0, swallowing, until the UI layer renumbers it.
    void registerWithTouchDispatcher() override;

    // Hands the edit box's text to the system menu's service.
    void OnExecuteClick(eng::Ref* sender);
    // The modal close: closes the modal screen when it is a console (clearing
    // the pointer), and this console.
    void onBtnClose(eng::Ref* sender) override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Puts the edit box over "mEditCmdBg": placeholder "Cheat Code", white text.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Node* mEditCmdBg = nullptr;
    eng::EditBox* mEditCmd = nullptr;

protected:
    CheatCodeLayer() = default;
};

class CheatCodeLayerLoader : public kxScreenLoader<CheatCodeLayer, CheatCodeLayerLoader> {};
