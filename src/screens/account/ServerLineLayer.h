#pragma once
// One row of the first-generation server list: a server (its name, an advice
// mark and a status picture by its state) or a district of ten servers.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItem;
class Sprite;
}  // namespace eng
class ServerInfo;

class ServerLineLayer : public kxCcbControl {
public:
    static ServerLineLayer* create();
    ~ServerLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetSelectedShow(bool on);
    // Shows the server (null hides the row).
    void ShowServerInfo(ServerInfo* entry);
    // Makes the row a district row with the text.
    void SetAreaInfo(const std::string& text);
    void mServerClick(eng::Ref* sender);

    ServerInfo* GetEntry() const;
    bool IsAreaRow() const { return mIsArea; }

    eng::Sprite* mSprServerAdvice = nullptr;
    eng::Sprite* mSprServerStatas = nullptr;
    eng::MenuItem* mBtnServerLine = nullptr;
    eng::Label* mLabelServerName = nullptr;

protected:
    ServerLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

private:
    bool mIsArea = false;
};

class ServerLineLayerLoader : public kxScreenLoader<ServerLineLayer, ServerLineLayerLoader> {};
