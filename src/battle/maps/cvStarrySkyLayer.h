#pragma once
// The star-sky screen: the constellation of the day with the buttons of its
// star chapters, the list of the seven constellations, the resets used, and
// the ways into the chapter screen, the star chests and the star-coin
// exchange. The day is the server-corrected clock's.
#include <map>

#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItem;
namespace gui {
class ScrollView;
}
}  // namespace eng

// The key under which the object is stored, or -1.
int getMapInDict(const std::map<int, eng::gui::Widget*>& dictionary, const eng::Ref* object);

class cvStarrySkyLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/version40/xingkongpozhen/xingkongpozhen40.ccbi";
    static constexpr const char* kSheet = "img/ui/huodonjiemian40/xingkongpozhen41.plist";
    static constexpr int kPages = 7;
    static constexpr int kButtonsTag = 100;   // the page's child holding the chapter buttons
    static constexpr int kStarTag = 188;      // the glory star on a chapter button
    static constexpr int kGuideTag = 88;      // the guide animation on the open chapter
    static constexpr int kListTag = 111;      // the touch group of the constellation list
    static constexpr int kCellTag = 11;       // the cell in its list widget
    static constexpr int kResetRecords = 15;  // chapters cleared by a reset
    static constexpr float kRowHeight = 100.0f;
    static constexpr const char* kStarArmatureFile = "img/s_ui/star/star.ExportJson";
    static constexpr const char* kGuideArmatureFile = "img/ui/ui_effect/yindao/yindao.ExportJson";

    static cvStarrySkyLayer* create();
    ~cvStarrySkyLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Builds the list and asks the server for the star-sky state unless it was
    // asked since the last 04:00 boundary, in which case it only redraws.
    void CheckIsRequest();
    // The constellation list: one cell per constellation, rows of 100.
    void CreateScrView();
    // The day's page with its chapter buttons, lines, glory stars and states.
    void UpdataStarryDate();
    // "%d" of the resets used on the first constellation progress record.
    void UpdataResNum();
    // After a reset: the glory flags and stars of the first 15 chapters
    // cleared, and the guide animations of every chapter but the first.
    void UpdataRYState();
    // All pages hidden but `page`.
    void SetNodeShowByTag(int page);
    // A list cell touched: the day's constellation shows the day's page again.
    void clickBtnCallfunc(eng::Ref* widget, eng::gui::TouchEventType phase);

    void OnBtnClose(eng::Ref* sender);
    void OnBtnDuihuan(eng::Ref* sender);
    void OnBtnXingkong(eng::Ref* sender);
    void OnBtnChongzhi(eng::Ref* sender);
    void OnBtnRule(eng::Ref* sender);
    void OnBtnGoMap(eng::Ref* sender);

    // The page node of an index 0 .. 6, or null.
    eng::Node* Page(int page) const;
    // The chapter button of record i on a page, or null.
    eng::MenuItem* ChapterButton(int page, int i) const;
    int GetWeekDay() const { return mWeekDay; }
    int GetDayPage() const { return mDayPage; }
    int GetLastKey() const { return mLastKey; }
    eng::gui::ScrollView* GetListView() const { return mScrollView; }
    const std::map<int, eng::gui::Widget*>& GetListWidgets() const { return mListWidgets; }

    eng::Label* mLabNum = nullptr;
    eng::Label* mLabMaxNum = nullptr;
    eng::MenuItem* mBtnDuihuan = nullptr;
    eng::MenuItem* mBtnXingkong = nullptr;
    eng::MenuItem* mBtnChongzhi = nullptr;
    eng::MenuItem* mBtnRule = nullptr;
    eng::Node* mNodeScr = nullptr;
    eng::Node* mNodezhuque = nullptr;
    eng::Node* mNodeBaihu = nullptr;
    eng::Node* mNodeXuanwu = nullptr;
    eng::Node* mNodeQinglong = nullptr;
    eng::Node* mNodeBeidou = nullptr;
    eng::Node* mNodeNanji = nullptr;
    eng::Node* mNodeJuntian = nullptr;

protected:
    cvStarrySkyLayer() = default;

    eng::gui::ScrollView* mScrollView = nullptr;
    std::map<int, eng::gui::Widget*> mListWidgets;  // key 1 .. n -> the cell's widget (children of the list)
    int mLastKey = 1;
    int mWeekDay = 0;
    int mDayPage = 0;
    eng::Array* mSkyLvArray = nullptr;  // retained while shown
};

class cvStarrySkyLayerLoader : public kxScreenLoader<cvStarrySkyLayer, cvStarrySkyLayerLoader> {};
