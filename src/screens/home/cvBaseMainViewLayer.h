#pragma once
// The home screen.
#include "ui/GuideDispatcher.h"
#include "ui/kxPlaceholderScreen.h"

class cvBaseMainViewLayer : public kxPlaceholderScreen, public GuideDispatcher {
public:
    static cvBaseMainViewLayer* create();

    // Redraws the player block: name, level, experience bar, head picture, money lines.
    void RefreshUI();

    // After a stamina purchase shows the stamina as "%d/%d".
    void OnResponceToBuyStanima();

    // Runs a tutorial step of the home screen (10101 after a level-up).
    void GuideLoop(int step) override;

    // Shows or hides the assistant button (member "mBtnXZS").
    void Set_XZS_Visibled(bool visible);

    // The player timer's one-second tick with the server time: the activity mark.
    void CheckActivityTip(long now);

    // The same tick: the mark of a free pet draw.
    void IsStoreChouKaFree(long now);

    // Hands the spirit-hall mark to the town scroll.
    void SetShlinggeTipsTag(bool show);

    // Hands the store-room mark to the town scroll.
    void SetStoreTipsTag(bool show);

    // Shows the task mark when a main task is completed (state 3).
    void CheckTaksIsComplete();

    // Shows the number of pending friend invitations on the friend button.
    void ShowOfflineNum();

protected:
    friend class kxPlaceholderScreen;
    cvBaseMainViewLayer() : kxPlaceholderScreen("cvBaseMainViewLayer") {}
};

class cvBaseMainViewLayerLoader : public kxScreenLoader<cvBaseMainViewLayer, cvBaseMainViewLayerLoader> {};
