#pragma once
// The story dialog box: a chain of lines of the dialog table, each with the
// speaker's half-length portrait on the left (dir 0) or mirrored on the right,
// the speaker's name and the text; "next" shows the line's successor (nextid,
// 0 ends the chain), "skip" ends it at once. When the chain ends, the box
// closes and the opener's callback runs once with the user data. While a
// player is logged in, the name "player" and every "#" of a text become the
// player's name; the portrait "88888888" is the player's own ("4191805").
//
// The callback's target is kept (retained) until the dialog ends or goes, so
// it is never called after it is gone. A line without a record ends the
// dialog (with a log line) as if it were the last.
#include <string>

#include "ui/CallBackFuncModule.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class cvDialogCreater : public kxCcbControl, public CallBackFuncModule {
public:
    static constexpr const char* kClassName = "cvDialogCreater";
    static constexpr const char* kPortraitSheet = "img/ui/banshenxiang/banshenxiang.plist";
    static constexpr const char* kPortraitSheetTexture = "img/ui/banshenxiang/banshenxiang.png";
    static constexpr const char* kPortraitFolder = "img/unpackimg/half_img/";
    static constexpr const char* kPlayerPortraitIcon = "88888888";
    static constexpr const char* kPlayerPortrait = "4191805";
    static constexpr const char* kPlayerSpeaker = "player";
    static constexpr float kPortraitWidth = 310.0f;
    static constexpr float kPortraitHeight = 512.0f;

    static cvDialogCreater* create();
    ~cvDialogCreater() override;
    bool init() override;
    // The box registers at priority 0, swallowing, until the UI layer renumbers it.
    void registerWithTouchDispatcher() override;

    // Opens the box on the first line; null when it cannot be opened (no
    // callback runs then), or when its first line has no record (the chain
    // has ended at once and the callback has run). The callback may be none.
    static cvDialogCreater* CreateDialogs(eng::Ref* target, int firstId, void* userData, CallBackFunc callback);
    void CreateDialogPrcess(int id);
    // Shows one line; 0 changes nothing.
    void ShowDialog(int id);
    // Every "#" of the text replaced by the name (the name itself is not scanned).
    static std::string ReplacePlayerNameToStr(const std::string& text, const std::string& name);

    void OnBtnNext(eng::Ref* sender, unsigned int event);
    void OnBtnClick(eng::Ref* sender);

    int GetCurrentDialogId() const { return mCurrentDialogId; }
    void* GetDialogUserData() const { return mDialogUserData; }
    bool IsEnded() const { return mEnded; }

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Label* mLabelName = nullptr;
    eng::Label* mLabelContent = nullptr;
    eng::Sprite* mSprCharatorLeft = nullptr;
    eng::Sprite* mSprCharatorRight = nullptr;
    void* mDialogUserData = nullptr;
    int mCurrentDialogId = 0;

protected:
    cvDialogCreater() = default;

    // Closes the box and runs the callback, once.
    void EndDialog();
    void HoldCallBackTarget(eng::Ref* target);

    eng::Ref* mHeldCallBackTarget = nullptr;
    bool mEnded = false;
};

class cvDialogCreaterLoader : public kxScreenLoader<cvDialogCreater, cvDialogCreaterLoader> {};

// The logged-in player's name; false without a logged-in player.
bool DialogPlayerName(std::string& name);
