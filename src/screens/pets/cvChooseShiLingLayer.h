#pragma once
// The pet chooser popup, opened by the workshop and the fusion screen. Only
// what its openers hand it for now: the pet ids it must not offer. Its list,
// sorts, pick and tutorial steps come with the chooser's own work.
#include <vector>

#include "ui/GuideDispatcher.h"
#include "ui/kxPlaceholderScreen.h"

class cvChooseShiLingLayer : public kxPlaceholderScreen, public GuideDispatcher {
public:
    static cvChooseShiLingLayer* create();

    // Keeps the ids of the pets left out of the list.
    void SetPingBiList(const std::vector<int>& petIds);
    const std::vector<int>& GetPingBiList() const { return mPingBiList; }
    void GuideLoop(int step) override;

protected:
    friend class kxPlaceholderScreen;
    cvChooseShiLingLayer() : kxPlaceholderScreen("cvChooseShiLingLayer") {}

    std::vector<int> mPingBiList;
};

class cvChooseShiLingLayerLoader : public kxScreenLoader<cvChooseShiLingLayer, cvChooseShiLingLayerLoader> {};
