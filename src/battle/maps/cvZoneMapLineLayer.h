#pragma once
// One chapter's page on the zone map: its picture, name, stars and the lock
// mark.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace eng

class cvZoneMapLineLayer : public kxCcbControl {
public:
    static cvZoneMapLineLayer* create();
    ~cvZoneMapLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node*, eng::NodeLoader*) override {}

    // Keeps the chapter id and shows the name, the stars and the picture.
    void SetZoneData(int chapterId, const std::string& name, int stars);
    void SetName(const std::string& name);
    // mStar_1 for 1 to 3 stars, mStar_2 for 2 or 3, mStar_3 for 3; none otherwise.
    void SetStars(int stars);
    // The texture "img/scene/<pic>.png" of the chapter, whole.
    void SetMapIcon();
    // The lock mark shown and the stars hidden, or the mark hidden.
    void SetLocked(bool locked);
    int GetChapterId() const { return mChapterId; }
    int GetStars() const { return mStarsShown; }

    eng::Sprite* mStar_1 = nullptr;
    eng::Sprite* mStar_2 = nullptr;
    eng::Sprite* mStar_3 = nullptr;
    eng::Sprite* mBgIcon = nullptr;
    eng::Sprite* mBackMask = nullptr;
    eng::Label* mMapName = nullptr;
    eng::Label* mLabelStaminaNum = nullptr;
    eng::Label* mLabelShaoDang = nullptr;
    eng::Label* mLabelFight = nullptr;
    eng::MenuItem* mBtnFight = nullptr;
    eng::Menu* mMenuDispatcher = nullptr;
    eng::Label* mLabelLock = nullptr;

protected:
    cvZoneMapLineLayer() = default;

    int mChapterId = 0;
    int mStarsShown = 0;
};

class cvZoneMapLineLayerLoader : public kxScreenLoader<cvZoneMapLineLayer, cvZoneMapLineLayerLoader> {};
