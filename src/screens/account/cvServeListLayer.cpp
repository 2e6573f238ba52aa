/*
 * Builds a scrolling list with one touchable widget per server and turns a tap into the chosen
 * server. Loading the layout first creates the rows from the login facade's server list, then
 * looks up the server used last and chooses it. Each widget carries its server entry as user
 * object, which is how a touch finds its server again. Both the tap and the opening go through
 * ChooseServer, which writes the shared selection and refreshes the login screen if it is open.
 */
#include "screens/account/cvServeListLayer.h"

#include "base/table/CXmlReader.h"
#include "base/table/ServerlistTable_s.h"
#include "core/ServerInfo.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/account/cvRecommenedServerLine.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvServeListLayer", cvServeListLayerLoader)

int getTagInDict(eng::Dictionary* dictionary, eng::Ref* object) {
    // A null dictionary gives -1, the same answer as an object that is not held.
    if (!dictionary) return -1;
    const std::vector<long long> keys = dictionary->intKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // Keys are long long but the result is int, so only keys within the int range come back
        // unchanged.
        if (dictionary->objectForKey(*key) == object) return static_cast<int>(*key);
    }
    return -1;
}

cvServeListLayer* cvServeListLayer::create() { return kxNewScreen<cvServeListLayer>(); }

cvServeListLayer::~cvServeListLayer() {
    // The server list itself is not released here: it belongs to the login facade, and this screen
    // only reads it.
    kxReleaseMembers(mSeverListLayer, mControlNode, mRecentlySever, mLabelCurSeverId, mLabelCurSever, mlabelQu,
                     mLabelSeverState, mScrollView, mRowWidgets);
}

bool cvServeListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSeverListLayer) || KX_BIND(name, node, mControlNode) ||
           KX_BIND(name, node, mRecentlySever) || KX_BIND(name, node, mLabelCurSeverId) ||
           KX_BIND(name, node, mLabelCurSever) || KX_BIND(name, node, mlabelQu) ||
           KX_BIND(name, node, mLabelSeverState);
}

eng::MenuSelector cvServeListLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnLoginbtnClick", &cvServeListLayer::OnLoginbtnClick);
    return nullptr;
}

eng::ControlSelector cvServeListLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvServeListLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mControlNode) SetToVisiblePos(mControlNode);
    createSeverListView();
    ShowLastSever();
}

void cvServeListLayer::createSeverListView() {
    // Without the host node there is nowhere to put the list, and an existing scroll view means
    // the rows are already built, so a second call adds nothing.
    if (!mSeverListLayer || mScrollView) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mSeverListLayer->addChild(group);
    eng::assignRetained(mScrollView, eng::gui::ScrollView::create());
    mScrollView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    mScrollView->setBounceEnabled(true);
    mScrollView->setContentSize(mSeverListLayer->getContentSize());
    group->addWidget(mScrollView);
    eng::assignRetained(mRowWidgets, eng::Dictionary::create());

    eng::Array* servers = cvLoginSys::mSeverList;
    const int count = servers ? static_cast<int>(servers->count()) : 0;
    // Five servers give 5 * 80 = 400 points; a null or empty list gives 0 and no rows.
    const float innerHeight = kRowHeight * static_cast<float>(count);
    mScrollView->setInnerContainerSize(eng::Size(mSeverListLayer->getContentSize().width, innerHeight));
    const char* rowLayout = cvCcbMgr::PathOf(cvRecommenedServerLine::kClassName);
    for (int i = 0; i < count; ++i) {
        ServerInfo* entry = static_cast<ServerInfo*>(servers->objectAtIndex(static_cast<unsigned int>(i)));
        eng::gui::Layout* widget = eng::gui::Layout::create();
        mScrollView->addChild(widget);
        // The key is the row index, so getTagInDict can turn a widget back into its position in
        // the list.
        mRowWidgets->setObject(widget, i);
        auto* row = dynamic_cast<cvRecommenedServerLine*>(ReadCcbNode(rowLayout));
        if (row) {
            const eng::Size rowSize = row->getContentSize();
            widget->setContentSize(rowSize);
            // With a centred anchor the row must sit at half its size to fill the widget exactly:
            // a row of 400 by 80 goes to (200, 40).
            row->setAnchorPoint(eng::Point(0.5f, 0.5f));
            row->setPosition(eng::Point(rowSize.width / 2.0f, rowSize.height / 2.0f));
            widget->addChild(row, 0, kRowTag);
        }
        const float rowHeight = widget->getContentSize().height;
        // The y axis points up, so positions count down from the top. With five rows 80 high, row
        // 0 gets 400 - 80 - 0 = 320 and row 4 gets 400 - 80 - 320 = 0. The step is the layout's
        // own height while innerHeight uses kRowHeight, so the two must agree for the last row to
        // end at 0.
        widget->setPosition(eng::Point(kRowX, innerHeight - rowHeight - static_cast<float>(i) * rowHeight));
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(this, eng::gui::touchEventSelector(&cvServeListLayer::OnRowTouchEvent));
        // OnRowTouched reads the server from here, so a tap works even when the row's layout did
        // not load.
        widget->setUserObject(entry);
        if (row) row->ShowServer(entry, i, false);
    }
}

void cvServeListLayer::OnRowTouchEvent(eng::Ref* sender, eng::gui::TouchEventType type) {
    OnRowTouched(sender, static_cast<int>(type));
}

void cvServeListLayer::OnRowTouched(eng::Ref* sender, int type) {
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    auto* widget = dynamic_cast<eng::Node*>(sender);
    auto* entry = widget ? dynamic_cast<ServerInfo*>(widget->getUserObject()) : nullptr;
    if (!entry) return;
    // The selection goes by the entry's xml id, not by its server id.
    OnServerLineClick(entry->getXml_Id());
}

void cvServeListLayer::ChooseServer(int serverId) {
    // The selection has to be written first: the login screen's update gets no id as an argument.
    cvLoginSys::mCurrentSelectedSever = serverId;
    if (cvLoginLayer* login = kxUIMgr::FindUI<cvLoginLayer>()) login->UpdateCurrentSelectedSever();
}

void cvServeListLayer::OnServerLineClick(int serverId) {
    ChooseServer(serverId);
    // Removal may destroy this screen, so it comes last and no member may be used after it.
    removeFromParent();
}

void cvServeListLayer::ShowLastSever() {
    ServerInfo* last = cvLoginSys::GetLastServer();
    ServerInfo* found = nullptr;
    if (cvLoginSys::mSeverList) {
        for (eng::Ref* r : *cvLoginSys::mSeverList) {
            auto* entry = static_cast<ServerInfo*>(r);
            // The last server is matched by server id, and the first match wins.
            if (entry->getServerId() == last->getServerId()) {
                found = entry;
                break;
            }
        }
    }
    // The server used last becomes the chosen one through the same call a
    // tap makes, so the login screen and the configuration follow it.
    if (found) ChooseServer(found->getXml_Id());
    for (eng::Node* n : {static_cast<eng::Node*>(mLabelCurSever), static_cast<eng::Node*>(mLabelCurSeverId),
                         static_cast<eng::Node*>(mlabelQu), static_cast<eng::Node*>(mLabelSeverState)}) {
        // Without a match the earlier selection stays as it was and the four labels are hidden.
        if (n) n->setVisible(found != nullptr);
    }
    if (!found) return;
    if (mLabelCurSeverId) mLabelCurSeverId->setString(std::to_string(found->getServerId()));
    const ServerlistTable_s* record = CXmlReader::GetInstance()->GetServerlistTable(found->getServerId());
    // The name in the server table takes precedence; the entry's own name is used when the table
    // has no record.
    if (mLabelCurSever) mLabelCurSever->setString(record ? record->name : found->getServerName());
}

void cvServeListLayer::OnLoginbtnClick(eng::Ref*) {
    // Closes the list without choosing, so the selection stays as it stands.
    removeFromParent();
}
