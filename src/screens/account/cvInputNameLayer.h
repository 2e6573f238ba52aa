#pragma once
// The name of a new role: a random name from the actor-name table is
// proposed when the screen opens and at each dice press; the player may type
// another into the edit box over the name. The enter button creates the role.
// During the tutorial the screen stays hidden until story dialog 27 has ended.
#include <string>

#include "engine/EditBox.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
}

class cvInputNameLayer : public kxGuidedScreen, public eng::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "cvInputNameLayer";
    // The dice draws a first name from rows 1 to kFirstNameRows and a second
    // name from rows 1 to kSecondNameRows of the actor-name table.
    static constexpr long kFirstNameRows = 494;
    static constexpr long kSecondNameRows = 3927;
    // The tutorial's steps and its story dialog.
    static constexpr int kStepHide = 1101;
    static constexpr int kStepDialog = 1102;
    static constexpr int kStepShow = 1103;
    static constexpr int kDialogId = 27;

    static cvInputNameLayer* create();
    ~cvInputNameLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    // A random name of the name table's rows (the process's generator, lrand48).
    static std::string RandomName();
    void OnClickDice(eng::Ref* sender);
    void OnClickEnterGame(eng::Ref* sender);
    void OnReturn(eng::Ref* sender);
    void SetUserInfo(int a, int b);
    // The end of the tutorial's story dialog: the step it carries.
    void OnDialogEnded(void* step);

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;

    eng::EditBox* GetEditBox() const { return mEditBox; }

    eng::Label* mLabelName = nullptr;

protected:
    cvInputNameLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

private:
    eng::EditBox* mEditBox = nullptr;
    int mUserInfoA = 0;
    int mUserInfoB = 0;
};

class cvInputNameLayerLoader : public kxScreenLoader<cvInputNameLayer, cvInputNameLayerLoader> {};
