#pragma once
// The pet chooser popup: the player's pets two to a row, sorted by level or
// by star; a pick goes to whichever of its openers is open (the workshop, the
// grain-cart raid, the fusion screen) and the popup closes. Openers can leave
// pets out and choose whether line-up pets carry their mark. A touch that
// ends on the popup outside its list and buttons closes it.
#include <vector>

#include "engine/TableView.h"
#include "ui/CallBackFuncModule.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class MenuItem;
}
class cvShiLingChooseDataSource;

class cvChooseShiLingLayer : public kxGuidedScreen, public eng::TableViewDelegate, public CallBackFuncModule {
public:
    static constexpr const char* kClassName = "cvChooseShiLingLayer";

    static cvChooseShiLingLayer* create();
    ~cvChooseShiLingLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    void onTouchEnded(eng::Touch* touch) override;

    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    void OnSort1Click(eng::Ref* sender);
    void OnSort2Click(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnBuZhen(eng::Ref* sender);
    // The pets left out; the list is sorted again.
    void SetPingBiList(const std::vector<int>& petIds);
    const std::vector<int>& GetPingBiList() const;
    // Whether line-up pets carry the in-line-up mark.
    void SetPingBiShangzhen(bool flag);
    // Hands the pet to the open openers, then closes.
    void PickPet(int petId);
    // The tutorial's tap on a row item: closes and hands its pet to the fusion screen.
    void Guide_SelectPet(eng::Ref* item);

    eng::TableView* GetTableView() const { return mTableView; }
    cvShiLingChooseDataSource* GetDataSource() const { return mDataSource; }

    eng::Node* mControlNode = nullptr;
    eng::Node* mScrollNode = nullptr;
    eng::MenuItem* mMenuItem1 = nullptr;
    eng::MenuItem* mMenuItem2 = nullptr;

protected:
    cvChooseShiLingLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    void InitShiLingTableView();
    // Steps 3 and 5: the guide on the first item of the second row.
    void GuideOnSecondRow(int nextStep);

    eng::TableView* mTableView = nullptr;                 // retained
    cvShiLingChooseDataSource* mDataSource = nullptr;     // retained
};

class cvChooseShiLingLayerLoader : public kxScreenLoader<cvChooseShiLingLayer, cvChooseShiLingLayerLoader> {};
