#pragma once
// One pet icon of the multi-draw result: the drawn pet's small head and
// stars. It has no layout of its own: the result's layout embeds it. Its
// node user data holds the pet instance id it shows.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Sprite;
}

class cvChoukaIcionLine : public kxCcbControl {
public:
    static constexpr int kStars = 5;

    static cvChoukaIcionLine* create();
    ~cvChoukaIcionLine() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The small head and stars of the player's pet of that id (nothing for a pet the player lacks).
    void ShowPetInfo(int petId);
    int GetPetId() const;
    void SetPetId(int petId);

    eng::Sprite* mSprIcon = nullptr;
    eng::Sprite* mStar[kStars] = {};

protected:
    cvChoukaIcionLine() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvChoukaIcionLineLoader : public kxScreenLoader<cvChoukaIcionLine, cvChoukaIcionLineLoader> {};
