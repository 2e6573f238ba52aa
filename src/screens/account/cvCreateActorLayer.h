#pragma once
// The first pet of a new role: six buttons, each a starting choice (code 100 x
// n, index n - 1) that the enter button sends as the pet birth request. The
// button pressed last is highlighted (buttons 1 to 5 have highlight items;
// button 6 leaves all five unselected). On opening the tutorial shows its
// story dialog 105001. The carousel, pet armature and description members
// are kept for layouts that use them; the screen itself does not.
#include <string>

#include "engine/EditBox.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace eng
class cvCirCleView;

class cvCreateActorLayer : public kxGuidedScreen, public eng::EditBoxDelegate {
public:
    static constexpr const char* kClassName = "cvCreateActorLayer";
    static constexpr int kPetButtons = 6;
    static constexpr int kHighlightItems = 5;
    static constexpr int kDialogId = 105001;
    // The description panel's children: tag kFirstInfoTag + index shows.
    static constexpr int kFirstInfoTag = 101;

    // The code, index and boy/girl flag of a pet button (1 to 6).
    struct Choice {
        int code;
        int index;
        int flag;
    };
    static Choice ChoiceOfButton(int button);

    static cvCreateActorLayer* create();
    ~cvCreateActorLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    // Highlights item n of the five, unselects the others.
    void SetBtnsLine(int n);
    void OnClick1Actor(eng::Ref* sender);
    void OnClick2Actor(eng::Ref* sender);
    void OnClick3Actor(eng::Ref* sender);
    void OnClick4Actor(eng::Ref* sender);
    void OnClick5Actor(eng::Ref* sender);
    void OnClick6Actor(eng::Ref* sender);
    void OnClickBoy(eng::Ref* sender);
    void OnClickGirl(eng::Ref* sender);
    void OnClickDice(eng::Ref* sender);
    void OnClickInputName(eng::Ref* sender);
    void OnClickSelectSever(eng::Ref* sender);
    void OnClickBackToLogin(eng::Ref* sender);
    void OnClickEnterGame(eng::Ref* sender);
    void OnEnterGameDialogCallFun();
    // The tutorial's story dialog, 0.01 s after step 0.
    void OpenIntroDialog();

    // The set nothing calls.
    void CreateCircleView();
    void SetItems();
    void SetBodyImg();
    void CircleViewCallfunc(eng::Ref* item);
    void LoadPetResource();
    void ReleasePetResource();
    void ShowUpPet(const std::string& name);
    void UpdateDescPanel();

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;

    int GetCode() const { return mCode; }
    int GetIndex() const { return mIndex; }
    int GetFlag() const { return mFlag; }
    cvCirCleView* GetCircleView() const { return mCircleView; }
    eng::Array* GetPetResources() const { return mPetResources; }

    eng::Label* mNameLabel = nullptr;
    eng::Label* mSeverLabel = nullptr;
    eng::Label* mLabelDesc = nullptr;
    eng::Label* mLabelRace = nullptr;
    eng::Label* mLabelJob = nullptr;
    eng::Node* mControlRoot = nullptr;
    eng::Node* mCircleViewNdoe = nullptr;
    eng::Node* mMenu = nullptr;
    eng::Node* mNameNode = nullptr;
    eng::Node* mNodeShowPlat = nullptr;
    eng::Node* mSprInfoPanel = nullptr;
    eng::MenuItem* mActor1 = nullptr;
    eng::MenuItem* mActor2 = nullptr;
    eng::MenuItem* mActor3 = nullptr;
    eng::Sprite* mSprActorLight[kPetButtons] = {};
    eng::MenuItemImage* mClickActor[kHighlightItems] = {};

protected:
    // The process's random generator is not seeded again here: the start-up
    // seeded it once, and the battle's rolls and the names draw from it.
    cvCreateActorLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

private:
    void Choose(int button);

    int mCode = 100;
    int mIndex = 0;
    int mFlag = 0;
    eng::EditBox* mEditBox = nullptr;  // no layout gives the screen one
    cvCirCleView* mCircleView = nullptr;
    eng::Array* mPetResources = nullptr;
};

class cvCreateActorLayerLoader : public kxScreenLoader<cvCreateActorLayer, cvCreateActorLayerLoader> {};
