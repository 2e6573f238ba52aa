#pragma once
// One opponent row of the arena: fight rank, name, fight value, portrait and
// the challenge button, which carries the role id and challenges it once the
// cooldown is over.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class cvRoleCache;

class cvPlayerLineLayer : public kxCcbControl {
public:
    static cvPlayerLineLayer* create();
    ~cvPlayerLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void Update(cvRoleCache* role);
    void SetBtnTouch(bool enabled);
    bool GetBtnTouch() const { return mBtnTouch; }
    int GetRoleId() const;
    void OnBtnSelect(eng::Ref* sender);

    // The challenge of a role as the row's button makes it.
    static void Challenge(int roleId);

    eng::Label* mLabPvpRank = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabFight = nullptr;
    eng::Sprite* mIconPlayer = nullptr;
    eng::MenuItemImage* mBtnSelect = nullptr;

protected:
    cvPlayerLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    bool mBtnTouch = false;
};

class cvPlayerLineLayerLoader : public kxScreenLoader<cvPlayerLineLayer, cvPlayerLineLayerLoader> {};
