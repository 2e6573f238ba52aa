#pragma once
// The bag screen: the goods and equipment by category.
#include "ui/kxPlaceholderScreen.h"

class cvBag40Layer : public kxPlaceholderScreen {
public:
    static cvBag40Layer* create();

    // Redraws the grid after a goods item was used.
    void UpdataItemAfterUse();

    // Reloads the item grid.
    void UpdataCangku();

    // After a fragment synthesis, opens the result popup.
    void ShowHechengResult();

    // Shows or hides the new-item mark of the tab of a category (1 to 6).
    void SetCommontips(int category, bool show);

    // Keeps the kind and id of a synthesis result; the last one wins.
    void GetHechengRS(int kind, int id);
    int GetHechengKind() const { return mHechengKind; }
    int GetHechengId() const { return mHechengId; }

protected:
    friend class kxPlaceholderScreen;
    cvBag40Layer() : kxPlaceholderScreen("cvBag40Layer") {}

    int mHechengKind = 0;
    int mHechengId = 0;
};

class cvBag40LayerLoader : public kxScreenLoader<cvBag40Layer, cvBag40LayerLoader> {};
