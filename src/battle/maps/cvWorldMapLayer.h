#pragma once
// The first-generation world map: a circular carousel with one cell per
// world of the world table; a touch on a reached world's cell opens its zone
// map. The zone map's close button opens it.
#include <map>

#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItem;
}  // namespace eng
class cvCirCleView;

class cvWorldMapLayer : public kxCcbControl {
public:
    static constexpr const char* kCellLayout = "data/ccb/chongwu/zhandou/ditu1.ccbi";
    static constexpr int kCellTag = 101;

    static cvWorldMapLayer* create();
    ~cvWorldMapLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void CreateCircleView();
    // One cell a world of the table, keys 1 .. number of worlds.
    void SetMap();
    void UpdateMaps();
    // True when no chapter of world i x 1000 has progress (the world is locked).
    static bool IsInstUnlock(int worldIndex);
    void SetBtnsStatus() {}
    void TouchEventCallFunc(eng::Ref* sender, eng::gui::TouchEventType type);
    // The touch widget of a key, or null.
    eng::gui::Widget* GetWidget(int key) const;
    int GetSelectedTab() const { return mSelectedTab; }

    void OnBtnClose(eng::Ref* sender);
    void OnBtnZhenZhan(eng::Ref* sender, unsigned int event);
    void OnBtnPK(eng::Ref* sender, unsigned int event);
    void OnBtnChuangDang(eng::Ref* sender, unsigned int event);
    void OnBtnJinChan(eng::Ref* sender, unsigned int event);
    void OnBtnBuZhen(eng::Ref* sender, unsigned int event);

    eng::MenuItem* mCloseBtn = nullptr;
    eng::Node* mZhengzhanNode = nullptr;
    eng::Node* mRKNode = nullptr;
    eng::Node* mChuangDangNode = nullptr;
    eng::Node* mJinChanNode = nullptr;
    eng::Node* mBuZhenNode = nullptr;
    eng::Node* mScrollViewNode = nullptr;
    eng::Label* mZhandouliLabel = nullptr;
    eng::Label* mZhandouli = nullptr;
    eng::Node* mControlNode = nullptr;

protected:
    cvWorldMapLayer() = default;

    cvCirCleView* mCircle = nullptr;
    std::map<int, eng::gui::Widget*> mWidgets;  // retained
    int mSelectedTab = 0;
};

class cvWorldMapLayerLoader : public kxScreenLoader<cvWorldMapLayer, cvWorldMapLayerLoader> {};
