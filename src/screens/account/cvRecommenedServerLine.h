#pragma once
// One row of the server list: the server's text (its layout text is the row
// format, a decimal number and a text: the server id and name), a selection
// mark and four state labels (tags 1001 to 1004; state s shows tag 1001 + s).
// The row's own button is switched off when it loads: the list picks a row
// through the widget that holds it.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
class Sprite;
}  // namespace eng
class ServerInfo;

class cvRecommenedServerLine : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvRecommenedServerLine";
    // Tag of the first state label; state s shows the label of tag kFirstStateTag + s.
    static constexpr int kFirstStateTag = 1001;
    static constexpr int kStateCount = 4;

    static cvRecommenedServerLine* create();
    ~cvRecommenedServerLine() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void ShowServer(ServerInfo* entry, int index, bool selected);
    void ShowServerState(int state);
    void ShowSever(const std::string& name, int id, bool selected);
    void SetSevetText(const std::string& text);
    void EnableMenu(bool on);
    // The row's button: asks the open server list to select the row's server.
    void OnClickRecentlyLoginSever(eng::Ref* sender);

    int GetIndex() const { return mIndex; }
    int GetServerId() const { return mServerId; }
    const std::string& GetRowFormat() const { return mRowFormat; }

    eng::Node* mNewServer = nullptr;
    eng::Node* mRecommend = nullptr;
    eng::Node* mHotServer = nullptr;
    eng::Node* mMaintain = nullptr;
    eng::Sprite* mSelectedIcon = nullptr;
    eng::Label* mRecentlyLoginSeverLabel = nullptr;
    eng::Menu* mBtnMenu = nullptr;

protected:
    cvRecommenedServerLine() = default;
    template <class T>
    friend T* kxNewScreen();

private:
    std::string mRowFormat;
    int mIndex = -1;
    int mServerId = -1;
};

class cvRecommenedServerLineLoader : public kxScreenLoader<cvRecommenedServerLine, cvRecommenedServerLineLoader> {};

// A server row that layout files may embed; no code fills it.
class cvSeverLineLayer : public kxCcbControl {
public:
    static cvSeverLineLayer* create();
    ~cvSeverLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Node* mSeverStatus_1 = nullptr;
    eng::Node* mSeverStatus_2 = nullptr;
    eng::Node* mSeverStatus_3 = nullptr;
    eng::Node* mSeverStatus_4 = nullptr;
    eng::Label* mSeverNameLabel = nullptr;
    eng::Menu* mBtnMenu = nullptr;

protected:
    cvSeverLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvSeverLineLayerLoader : public kxScreenLoader<cvSeverLineLayer, cvSeverLineLayerLoader> {};
