#pragma once
// The pet row widget of the workshop's list and the pet chooser. Only what the
// workshop reads of it for now: the pet it shows and its in-line-up mark; its
// pictures, texts and marks come with the row's own work.
#include "ui/kxPlaceholderScreen.h"

class cvPet;

class cvShiLingListLineLayer : public kxPlaceholderScreen {
public:
    static cvShiLingListLineLayer* create();
    ~cvShiLingListLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;

    // Keeps the pet's instance id (0 for no pet).
    void ShowPet(cvPet* pet);
    int GetPetId() const { return mPetId; }
    // No effect.
    void SelectedItem(bool selected);
    // Keeps whether the blinking in-line-up caption is on.
    void SetOnFireListWithLabel(bool onFire);
    bool IsOnFireList() const { return mOnFire; }

    eng::Node* mLayerIconArea = nullptr;

protected:
    friend class kxPlaceholderScreen;
    cvShiLingListLineLayer() : kxPlaceholderScreen("cvShiLingListLineLayer") {}

    int mPetId = 0;
    bool mOnFire = false;
};

class cvShiLingListLineLayerLoader : public kxScreenLoader<cvShiLingListLineLayer, cvShiLingListLineLayerLoader> {};
