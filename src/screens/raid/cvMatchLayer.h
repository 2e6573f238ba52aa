#pragma once
// The team raid's matching: the player's fighting pet and a waiting node
// until the server reports an opponent, then the opponent's pet and a
// countdown of five seconds to the team battle. The player may start at once
// once an opponent is shown, fall back to a single battle, or leave.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}
class cvMatchLineLayer;
class cvPet;

class cvMatchLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvMatchLayer";
    static constexpr int kCountDownStart = 5;

    static cvMatchLayer* create();
    ~cvMatchLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void InitUi();
    // An opponent found; a null pet is no opponent and changes nothing.
    void ShowOtherInfo(cvPet* pet);
    void OnScheduleCountDown(float dt);
    bool IsMatched() const { return mMatched; }
    int GetCountDown() const { return mCountDown; }

    void OnBtnBattle(eng::Ref* sender);
    void OnBtnSingle(eng::Ref* sender);
    void OnBtnBack(eng::Ref* sender);

    cvMatchLineLayer* mCcbMy = nullptr;
    cvMatchLineLayer* mCcbOther = nullptr;
    eng::Node* mNodeWaiting = nullptr;
    eng::Node* mNodeOther = nullptr;
    eng::Label* mTextCountDown = nullptr;

protected:
    cvMatchLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mCountDown = kCountDownStart;
    bool mMatched = false;
};

class cvMatchLayerLoader : public kxScreenLoader<cvMatchLayer, cvMatchLayerLoader> {};
