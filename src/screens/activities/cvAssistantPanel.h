#pragma once
// The assistant panel: the activity points and their rewards.
#include "ui/kxPlaceholderScreen.h"

class cvAssistantPanel : public kxPlaceholderScreen {
public:
    static cvAssistantPanel* create();

    // Redraws the state of the reward buttons.
    void ShowBtnState();

    // Shows the tip of a claimable reward.
    void ShowRewardTip();

protected:
    friend class kxPlaceholderScreen;
    cvAssistantPanel() : kxPlaceholderScreen("cvAssistantPanel") {}
};

class cvAssistantPanelLoader : public kxScreenLoader<cvAssistantPanel, cvAssistantPanelLoader> {};
