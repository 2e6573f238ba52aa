#pragma once
// The settings screen: background music on or off, sound effects on or off,
// the side of the battle skill bar (left, middle, right), change role and
// exit. Its switches are the persisted settings (GameStore), shown as radio
// buttons (the chosen item selected) and saved at every change, also when the
// screen opens. No code of the game opens it; a layout with a node of its
// class does (the bundled one is kLayoutFile).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItemImage;
}
namespace solvane {
class AcquireCharacterResponse;
class CreateCharacterResponse;
}  // namespace solvane

class kxSystemLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/system/system_layer.ccbi";
    static constexpr int kTouchPriority = 1;
    // Skill-bar sides.
    enum { SKILL_LEFT = 0, SKILL_MIDDLE = 1, SKILL_RIGHT = 2 };

    static kxSystemLayer* create();
    ~kxSystemLayer() override;
    void registerWithTouchDispatcher() override;

    // Show the switch and store it (saved at once).
    void MusicOpen();
    void MusicClose();
    void SoundOpen();
    void SoundClose();

    // Music on: stored, the music resumed, then the map's music hook restarts a track.
    void OnBtnMusicOpen(eng::Ref* sender);
    // Music off: stored, then the map's music hook stops the music (and, the switch off, starts none).
    void OnBtnMusicClose(eng::Ref* sender);
    void OnBtnEffectOpen(eng::Ref* sender);
    void OnBtnEffectClose(eng::Ref* sender);
    // The skill bar's side, shown and saved at once.
    void OnMenuItemSkillLeft(eng::Ref* sender);
    void OnMenuItemSkillMid(eng::Ref* sender);
    void OnMenuItemSkillRight(eng::Ref* sender);
    // The exit question of the UI root layer's back key.
    void OnMenuItemExitGame(eng::Ref* sender);
    // Back to the role list (the stage change closes every screen), then the modal close.
    void OnBtnChangeRole(eng::Ref* sender);
    // The modal close: closes the modal screen when it is a settings screen
    // (clearing the pointer), and this screen.
    void OnBtnClose(eng::Ref* sender);

    bool ProcessAcquireCharacterResponse(solvane::AcquireCharacterResponse& response);
    bool ProcessCreateCharacterResponse(solvane::CreateCharacterResponse& response);

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::MenuItemImage* BtnMusicOpen = nullptr;
    eng::MenuItemImage* BtnMusicClose = nullptr;
    eng::MenuItemImage* BtnEffectOpen = nullptr;
    eng::MenuItemImage* BtnEffectClose = nullptr;
    eng::MenuItemImage* MenuItemSkillLeft = nullptr;
    eng::MenuItemImage* MenuItemSkillMid = nullptr;
    eng::MenuItemImage* MenuItemSkillRight = nullptr;
    eng::MenuItemImage* MenuItemExitGame = nullptr;

protected:
    kxSystemLayer() = default;
    // Shows `chosen` selected and `other` unselected.
    static void ShowChosen(eng::MenuItemImage* chosen, eng::MenuItemImage* other);
    void ChooseSkillSide(int side);
    // Shows a switch and stores it (saved at once).
    void ShowMusic(bool on);
    void ShowSound(bool on);
};

class kxSystemLayerLoader : public kxScreenLoader<kxSystemLayer, kxSystemLayerLoader> {};
