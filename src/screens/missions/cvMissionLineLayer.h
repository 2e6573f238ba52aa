#pragma once
// One mission row: an unfinished mission shows its name and content in one
// node, a finished one in another (with its claim button shown selected once
// submitted). Its button calls the listener with the row and its mission id.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvMissionLineLayer : public kxCcbControl {
public:
    // A listener: (the row, a pointer to its mission id).
    using Listener = void (eng::Ref::*)(eng::Ref* row, int* missionId);
    template <class T>
    static Listener listener(void (T::*method)(eng::Ref*, int*)) {
        return static_cast<Listener>(method);
    }

    static cvMissionLineLayer* create();
    ~cvMissionLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The index is not read.
    void ShowMission(int index, const std::string& name, const std::string& content, int id, bool done,
                     bool submitted);
    // The target is not retained.
    void RegistListener(eng::Ref* target, Listener method);
    // Selected and disabled when submitted, normal and enabled otherwise.
    void SetIsSubmit(bool submitted);
    void OnClickGoMenu(eng::Ref* sender);

    int getMissionId() const { return mMissionId; }

    eng::Sprite* mMissionPicture = nullptr;
    eng::Node* mMissionShowNode = nullptr;
    eng::Label* mMissionName = nullptr;
    eng::Label* mMissionBonus = nullptr;
    eng::Node* mMissionDoneNode = nullptr;
    eng::Label* mMissionName2 = nullptr;
    eng::Label* mMissionBonus2 = nullptr;
    eng::Menu* mAttachMenu = nullptr;
    eng::MenuItemImage* mBtnGetAttouch = nullptr;

protected:
    cvMissionLineLayer() = default;

    int mMissionId = 0;
    eng::Ref* mListenerTarget = nullptr;
    Listener mListener = nullptr;
};

class cvMissionLineLayerLoader : public kxScreenLoader<cvMissionLineLayer, cvMissionLineLayerLoader> {};
