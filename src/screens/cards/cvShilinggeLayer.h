#pragma once
// The first-generation spirit pavilion: three panels chosen by three tabs,
// the card atlas by race, a second panel (zhangling) and the summon panel.
// The atlas shows one race page or the page of all four in a vertical GUI
// scroll view; a tap area covers each of a page's fifteen card buttons, and a
// tap on one opens the card detail screen when the atlas data store holds an
// integer value for that cell (nothing fills the store in this game).
#include <string>

#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Dictionary;
namespace gui {
class ScrollView;
class TouchGroup;
}  // namespace gui
}  // namespace eng
class AltasDataManager;
class cvAltasRacePage;

class cvShilinggeLayer : public kxCcbControl {
public:
    enum ShowingLayerType {
        LAYER_ALL = 0,
        LAYER_HUMAN = 1,
        LAYER_GOD = 2,
        LAYER_DEMON = 3,
        LAYER_GHOST = 4,
        LAYER_NONE = 5,  // no page loaded yet
    };
    enum ShowPanelType {
        PANEL_ALTAS = 0,
        PANEL_ZHANGLING = 1,
        PANEL_ZHAOHUAN = 2,
        PANEL_NONE = 3,  // before the layout has loaded
    };
    static constexpr const char* kDetachedParentKey = "mRaceViewListBg";
    static constexpr const char* kDetachedViewKey = "mRaceViewList";
    static constexpr float kAllPageHeightFactor = 4.0f;
    static constexpr float kAllPageCentreFactor = 0.875f;

    static cvShilinggeLayer* create();
    ~cvShilinggeLayer() override;
    // The plain initialisation; the screen claims touches at priority 0.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Into the visible area; the touch group and the atlas scroll view; the atlas panel.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The race key of a page type 1 to 4 ("human", "god", "demon", "ghost"); empty otherwise.
    static std::string GetRaceKey(int type);

    // Loads a race page (type 1 to 4) or the all-races page (0); a page whose
    // layout cannot be read changes nothing.
    void LoadAltasPage(ShowingLayerType type);
    // Tap areas over the fifteen buttons of a race page, for that race.
    void CreateTouchAgent(cvAltasRacePage* page, int race);
    void CreateSingleGridAgent(eng::Node* button, int key, int race);
    // Empties the tap-area dictionaries of the shown page type.
    void cleanDicts();
    // The cell key of a tap area in a dictionary, scanning from the last key; -1 when absent.
    static int getGridTag(eng::Ref* widget, eng::Dictionary* dict);
    // The same over races 1, 3, 2, 4; the race found is remembered.
    int getGridTagInAll(eng::Ref* widget);
    void GridAgentTouchCallfunc(eng::Ref* sender, eng::gui::TouchEventType type);

    // Panels 0 atlas, 1 zhangling, 2 summon; the one shown and any other number do nothing.
    void ChangePanel(int panel);
    void HideAltasPanel();
    void ShowAltasPanel();
    void UpdateAltasPanel(ShowingLayerType type);

    void OnBack(eng::Ref* sender);
    void OnGeneralExtract1(eng::Ref* sender);
    void OnGeneralExtract10(eng::Ref* sender);
    void OnAdvancedExtract1(eng::Ref* sender);
    void OnAdvancedExtract10(eng::Ref* sender);
    void OnRaceAll(eng::Ref* sender);
    void OnRaceHuman(eng::Ref* sender);
    void OnRaceGod(eng::Ref* sender);
    void OnRaceDemon(eng::Ref* sender);
    void OnRaceGhost(eng::Ref* sender);
    void OnBtnTujian(eng::Ref* sender, unsigned int event);
    void OnBtnZhangling(eng::Ref* sender, unsigned int event);
    void OnBtnZhaohuan(eng::Ref* sender, unsigned int event);

    int GetShowingLayerType() const { return mShowingLayerType; }
    int GetPanelType() const { return mPanelType; }
    int GetFoundRace() const { return mFoundRace; }
    // The tap areas of a race 1 to 4 (null for another number).
    eng::Dictionary* GetRaceDict(int race) const;
    eng::Dictionary* GetDetachedNodes() const { return mDetachedNodes; }
    eng::gui::TouchGroup* GetTouchGroup() const { return mTouchGroup; }
    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }
    AltasDataManager* GetAltasData() const { return mAltasData; }

    eng::Node* mScrollListNode = nullptr;
    eng::Node* mExtractedCar = nullptr;
    eng::Node* mExtractedCar2 = nullptr;
    eng::Node* mRaceBtnLine = nullptr;
    eng::Node* mFixScreenNode = nullptr;

protected:
    cvShilinggeLayer();

    eng::gui::TouchGroup* mTouchGroup = nullptr;  // a child of mScrollListNode
    eng::gui::ScrollView* mScrollView = nullptr;  // retained
    int mShowingLayerType = LAYER_NONE;
    int mFoundRace = 0;
    int mPanelType = PANEL_NONE;
    eng::Dictionary* mRaceDicts[4] = {};  // races 1 human, 2 god, 3 demon, 4 ghost
    eng::Dictionary* mDetachedNodes = nullptr;
    AltasDataManager* mAltasData = nullptr;
};

// The page class of a page type: "cvAltasALLLayer" for 0, then human, god,
// demon and ghost for 1 to 4; null for any other type.
const char* getLayerNameByType(cvShilinggeLayer::ShowingLayerType type);

class cvShilinggeLayerLoader : public kxScreenLoader<cvShilinggeLayer, cvShilinggeLayerLoader> {};
