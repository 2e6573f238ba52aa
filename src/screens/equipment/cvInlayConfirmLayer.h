#pragma once
// The confirm window of an inlay: the jade's name; confirming sends the inlay
// request and closes the window, cancelling only closes it.
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
}  // namespace eng

class cvInlayConfirmLayer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvInlayConfirmLayer";

    static cvInlayConfirmLayer* create();
    // Opens the window for the jade (goods id), equipment and socket; the window, or null.
    static cvInlayConfirmLayer* CreateWithSidAndEid(int jadeId, int equipmentId, int socket);
    ~cvInlayConfirmLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Registers with the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    void OnBtnConfirm(eng::Ref* sender);
    void OnBtnCancel(eng::Ref* sender);

    int GetJadeId() const { return mJadeId; }
    int GetEquipmentId() const { return mEquipmentId; }
    int GetSocket() const { return mSocket; }

    eng::Label* mLabelYunShi = nullptr;
    eng::MenuItemImage* mBtnConfirm = nullptr;

protected:
    cvInlayConfirmLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    int mJadeId = 0;
    int mEquipmentId = 0;
    int mSocket = 0;
};

class cvInlayConfirmLayerLoader : public kxScreenLoader<cvInlayConfirmLayer, cvInlayConfirmLayerLoader> {};
