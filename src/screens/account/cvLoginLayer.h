#pragma once
// The login screen: the chosen game server (server 1 until one is chosen)
// and the client's version, the server list button and the login button. The
// login stage polls it every frame: once the login reply has been processed,
// the poll asks for the role list (exactly once per reply).
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvLoginLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvLoginLayer";

    static cvLoginLayer* create();
    ~cvLoginLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the chosen server (server 1 when none is chosen) and points the
    // configuration's login and game addresses at it.
    void UpdateCurrentSelectedSever();
    // The server button: opens the server list.
    void OnClickSever(eng::Ref* sender);
    // The login button: the account form (SDK type 0) or the channel login (1).
    void OnClickLoginIn(eng::Ref* sender);
    // The login stage's poll.
    void Update();
    void ShowDownLoadTips();
    // A confirm box's answer (nothing opens that box): yes hands the server's
    // version to the package download, no asks for the role list.
    void onUpdateConfirm(bool yes, eng::Ref* sender);
    // Whether any byte of the text is 0x80 or above.
    static bool IsStringContainChinese(const std::string& text);

    eng::Node* mControlRoot = nullptr;
    eng::Label* mServerLabel = nullptr;
    eng::Label* mLabelRegionId = nullptr;
    eng::Label* mLabelQu = nullptr;
    eng::Label* mTextVersion = nullptr;

protected:
    cvLoginLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvLoginLayerLoader : public kxScreenLoader<cvLoginLayer, cvLoginLayerLoader> {};
