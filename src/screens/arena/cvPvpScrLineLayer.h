#pragma once
// One fight of the arena's battle log: the opponent's name, portrait and
// level, the defender's fight rank, won or lost from the player's side, and
// the minutes since the fight.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class PvpleLog;

class cvPvpScrLineLayer : public kxCcbControl {
public:
    static constexpr float kPortraitScale = 0.42f;

    static cvPvpScrLineLayer* create();
    ~cvPvpScrLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void ShowLog(PvpleLog* record);
    void UpdateBtnData(bool lost, int unused);
    // Whole minutes from a creation time to a moment, 0 for one in the future.
    static int MinutesSince(long long createTime, long long now);

    eng::Sprite* mSprSheng = nullptr;
    eng::Sprite* mSprJiang = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mSprWin = nullptr;
    eng::Sprite* mSprshu = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabTime = nullptr;
    eng::Label* mLabRank = nullptr;
    eng::Label* mLabLv = nullptr;

protected:
    cvPvpScrLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvPvpScrLineLayerLoader : public kxScreenLoader<cvPvpScrLineLayer, cvPvpScrLineLayerLoader> {};
