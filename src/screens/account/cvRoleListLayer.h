#pragma once
// The role list, shown when the role login failed: it sends the role login
// again, opens the server list, or goes back to the login screen.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
}  // namespace eng

class cvRoleListLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvRoleListLayer";

    static cvRoleListLayer* create();
    ~cvRoleListLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void OnClickEnterGame(eng::Ref* sender);
    void OnClickBackToLogin(eng::Ref* sender);
    void OnClickSelectSever(eng::Ref* sender);

    eng::Menu* mMenu = nullptr;
    eng::Node* mControlRoot = nullptr;
    eng::Label* mNameLabel = nullptr;

protected:
    cvRoleListLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvRoleListLayerLoader : public kxScreenLoader<cvRoleListLayer, cvRoleListLayerLoader> {};
