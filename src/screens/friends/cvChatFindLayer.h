#pragma once
// The friend finder, opened from the friend list. The search tab searches by
// the name or the id typed into its two boxes (the box returned last decides
// which); the recommendations tab shows the first four recommended players
// with check marks, ticks or unticks them all, invites the ticked ones and
// asks for new recommendations. Opening asks for recommendations. It takes
// every touch and closes only by its close button.
#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
}  // namespace eng
class cvFIndFriendItemLayer;

class cvChatFindLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr int kRows = 4;
    // The search the button runs.
    enum SearchMode { SEARCH_NONE = 0, SEARCH_BY_NAME = 1, SEARCH_BY_ID = 2 };

    static cvChatFindLayer* create();
    ~cvChatFindLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the finder, builds its boxes, hides the rows and asks for recommendations.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The search tab current; the two edit boxes over their labels.
    void initView();
    // Hides the four recommended rows.
    void InitUI();
    // Row k shows recommended id k (at most four), ticked as the check-all
    // button says.
    void UpdateSeekFriends();
    virtual const std::vector<int>& getVecSeekFriends() const { return mSeekFriends; }
    virtual void setVecSeekFriends(const std::vector<int>& roleIds) { mSeekFriends = roleIds; }

    // The role id a typed id stands for: the leading decimal digits (a sign
    // allowed) of the text; an id of 10000 or more is the id players see, so
    // 10000 is taken off. 0 when the text holds no positive id of a role.
    static int RoleIdOfTypedId(const std::string& text);

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    // The text moves into its label and the search mode follows the box.
    void editBoxReturn(eng::EditBox* box) override;

    void OnBtnFindFriend(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnFindUser(eng::Ref* sender);
    void OnBtnTuijianFriend(eng::Ref* sender);
    void OnBtnApplyfor(eng::Ref* sender);
    void OnBtnAllSelect(eng::Ref* sender);
    void OnBtnUpdata(eng::Ref* sender);

    int getSearchMode() const { return mSearchMode; }
    bool isAllSelected() const { return mAllSelected; }
    eng::EditBox* getNameBox() const { return mNameBox; }
    eng::EditBox* getIdBox() const { return mIdBox; }

    eng::MenuItemImage* mBtnFindFriend = nullptr;
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::MenuItemImage* mBtnFindUser = nullptr;
    eng::MenuItemImage* mBtnTuijianFriend = nullptr;
    eng::MenuItemImage* mBtnApplyfor = nullptr;
    eng::MenuItemImage* mBtnAllSelect = nullptr;
    eng::MenuItemImage* mBtnUpdata = nullptr;
    eng::Node* mNodeFind = nullptr;
    eng::Node* mNodeTuijianFriend = nullptr;
    eng::Label* mLabUserFind = nullptr;
    eng::Label* mLabIDFind = nullptr;
    cvFIndFriendItemLayer* mCcbUser[kRows] = {};

protected:
    cvChatFindLayer() = default;

    // The rows of the first recommended ids, at most four.
    int ShownRows() const;

    std::string mNameText;  // the labels' layout texts
    std::string mIdText;
    eng::EditBox* mNameBox = nullptr;  // children of the labels
    eng::EditBox* mIdBox = nullptr;
    bool mAllSelected = false;
    int mSearchMode = SEARCH_NONE;
    std::vector<int> mSeekFriends;
};

class cvChatFindLayerLoader : public kxScreenLoader<cvChatFindLayer, cvChatFindLayerLoader> {};
