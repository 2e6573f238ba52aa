/*
 * Scrolls a row of pages under the finger and brings one of them to rest at the centre. The touch
 * handlers move the pages and set velocity and state; the rest happens in update, which runs one
 * state's step a frame, so a release passes through coasting, choosing, gliding and the end report
 * in separate frames. The target page is shared: choosing or ScrollToObject sets it, gliding
 * follows it, and removing that page clears it.
 */
#include "ui/widget/kxTabelView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "ui/kxScreenLoader.h"
#include "ui/kxUILayer.h"
#include "ui/kxVisitOrderPort.h"
#include "ui/kxVisitorPriority.h"
#include "ui/widget/kxMenuLayer.h"

class kxTabelViewLoader : public kxScreenLoader<kxTabelView, kxTabelViewLoader> {};
KX_REGISTER_LOADER("kxTabelView", kxTabelViewLoader)

namespace {

// The tree visitors walk a page strip children first, so that the priority
// pass numbers its pages' controls before it and it is served first.
class kxTabelViewVisitOrder : public kxVisitOrderPort {
public:
    bool VisitsChildrenFirst(eng::Ref* object) override { return dynamic_cast<kxTabelView*>(object) != nullptr; }
};

kxTabelViewVisitOrder g_visitOrder;
// Registers during static initialisation. The port is handed an address, so the object has static
// storage and lasts as long as the program.
const bool kVisitOrderRegistered = (kxVisitOrderPort::Register(&g_visitOrder), true);

}  // namespace

kxTabelView::kxTabelView() : mViewSize(eng::Director::getInstance()->getWinSize()) { scheduleUpdateWithPriority(0); }

kxTabelView* kxTabelView::create() {
    kxTabelView* view = new kxTabelView;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

kxTabelView::~kxTabelView() {
    for (eng::Node* page : mPages) page->release();
    for (kxMenuLayer* menu : mMenus) menu->release();
    unscheduleUpdate();
}

bool kxTabelView::init() {
    if (!eng::Layer::init()) return false;
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    setTouchEnabled(true);
    return true;
}

void kxTabelView::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, false);
}

void kxTabelView::acceptVisitor(eng::DataVisitor& visitor) {
    eng::Layer::acceptVisitor(visitor);
    // The priority pass registers every handler swallowing; the strip must let
    // the touches it sees first go on to the buttons on its pages.
    if (dynamic_cast<kxVisitorPriority*>(&visitor)) {
        eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
        if (dispatcher->isRegistered(this)) dispatcher->setSwallowsTouches(this, false);
    }
}

void kxTabelView::AcceptTouchEnableVisitor(eng::DataVisitor& visitor) {
    // The children are copied and retained first, so a visitor that adds or removes some cannot
    // upset the loop or free one still to be visited.
    std::vector<eng::Node*> children;
    for (eng::Ref* r : *getChildren()) {
        r->retain();
        children.push_back(static_cast<eng::Node*>(r));
    }
    for (eng::Node* child : children) {
        child->acceptVisitor(visitor);
        child->release();
    }
}

void kxTabelView::setContentSize(const eng::Size& size) {
    eng::Layer::setContentSize(size);
    mViewSize = size;
    mState = SCROLLPAGE_SELECT;
    // Runs Select right away, so the target is known on return; the glide itself begins with the
    // next update. The 20 only reaches the delegate, as dt.
    update(20.0f);
}

void kxTabelView::addChild(eng::Node* node) {
    if (!node) return;
    mPageIndex[node] = static_cast<int>(mPages.size());
    node->retain();
    mPages.push_back(node);
    eng::Layer::addChild(node);
}

void kxTabelView::removeChild(eng::Node* node, bool cleanup) {
    auto it = std::find(mPages.begin(), mPages.end(), node);
    if (it != mPages.end()) {
        mPages.erase(it);
        if (mTarget == node) mTarget = nullptr;
        node->retain();  // kept until it has left the tree
        eng::Layer::removeChild(node, cleanup);
        node->release();
        node->release();  // the page list's reference
        return;
    }
    eng::Layer::removeChild(node, cleanup);
}

void kxTabelView::removeAllChildren() {
    std::vector<eng::Node*> pages;
    // Emptying the list before the removal keeps anything that runs during it from seeing pages on
    // their way out; their references are dropped last.
    pages.swap(mPages);
    mTarget = nullptr;
    eng::Layer::removeAllChildren();
    for (eng::Node* page : pages) page->release();
}

void kxTabelView::ScrollToObject(int index) {
    if (index < 0 || index >= static_cast<int>(mPages.size())) return;
    mTarget = mPages[static_cast<size_t>(index)];
    mState = SCROLLPAGE_AUTOFIX;
}

void kxTabelView::AddMenu(kxMenuLayer* menu) {
    if (!menu) return;
    menu->retain();
    mMenus.push_back(menu);
}

void kxTabelView::MovePages(float dx) {
    for (eng::Node* page : mPages) page->setPositionX(page->getPositionX() + dx);
}

void kxTabelView::update(float dt) {
    switch (mState) {
        case SCROLLPAGE_AUTOFIX: AutoFix(); break;
        case SCROLLPAGE_HIGHLIGHT: mState = SCROLLPAGE_RESET; break;
        case SCROLLPAGE_INERTIA: Inertia(); break;
        case SCROLLPAGE_SELECT: Select(); break;
        default: break;
    }
    if (mDelegate) mDelegate->UpdataView(this, dt, Centre());
}

void kxTabelView::Inertia() {
    // The step condition skips the coasting, so Select still sees the speed of the finger's last
    // move and not a decayed one.
    if (mMoveEndCondition != SELECT_CONDITION_NORMAL) {
        mState = SCROLLPAGE_SELECT;
        return;
    }
    MovePages(mVelocity.x);
    // Speed 20 with limit 10 moves the pages by 20, 18, 16.2 and so on down to 9.57, eight moves
    // in all, and then a page is chosen.
    if (std::fabs(mVelocity.x) > mInertiaLimit) {
        mVelocity.x *= kInertiaKeep;
    } else {
        mState = SCROLLPAGE_SELECT;
    }
}

void kxTabelView::Select() {
    float cx = Centre().x;
    mTarget = nullptr;
    float best = 0.0f;
    for (eng::Node* page : mPages) {
        float distance = std::fabs(page->getPositionX() - cx);
        // The strict comparison leaves a tie with the earlier page.
        if (!mTarget || distance < best) {
            mTarget = page;
            best = distance;
        }
    }
    if (mTarget && mMoveEndCondition == SELECT_CONDITION_STEP && std::fabs(mVelocity.x) > kFlickSpeed) {
        int index = static_cast<int>(std::find(mPages.begin(), mPages.end(), mTarget) - mPages.begin());
        if (index > 2) index = 0;
        // A flick to the left has a negative speed and brings the next page. From page 1 this
        // gives 2, which a strip of only two pages clamps back to 1 below.
        index += mVelocity.x < 0.0f ? 1 : -1;
        index = std::max(0, std::min(index, 2));
        index = std::min(index, static_cast<int>(mPages.size()) - 1);
        mTarget = mPages[static_cast<size_t>(index)];
    }
    mState = SCROLLPAGE_AUTOFIX;
}

void kxTabelView::AutoFix() {
    // Without a target nothing moves and no end is reported.
    if (!mTarget) return;
    float d = Centre().x - mTarget->getPositionX();
    // Far off, the step is the square root of the distance: 100 away moves 10, then 90 away moves
    // about 9.5. Keep the limit at 1 or more, since the root of a smaller distance exceeds it:
    // 0.25 away would step 0.5 and swing from side to side.
    float step = std::fabs(d) > mAutoFixLimit ? d / std::sqrt(std::fabs(d)) : d;
    MovePages(step);
    // d was measured before the move, so a landing is reported one frame later.
    if (std::fabs(d) < 0.00005f) {
        // Set before the callbacks, so that one calling ScrollToObject keeps the state it asked
        // for.
        mState = SCROLLPAGE_HIGHLIGHT;
        eng::Node* page = mTarget;
        // Page and view are held across the callbacks, which may remove either.
        page->retain();
        retain();
        if (mMoveEndTarget && mMoveEndSelector) (mMoveEndTarget->*mMoveEndSelector)(this, page);
        if (mDelegate) mDelegate->EndView(this, page);
        release();
        page->release();
    }
}

bool kxTabelView::onTouchBegan(eng::Touch* touch) {
    bool inside = kxUILayer::GetInst()->IsTouchInside(this, touch);
    if (inside) mTouchInside = true;
    // A touch inside also lifts the cancel that an earlier drag left on the menus.
    for (kxMenuLayer* menu : mMenus) menu->SetTouchCondition(inside);
    mTouchStart = touch->getLocation();
    return inside;
}

void kxTabelView::onTouchMoved(eng::Touch* touch) {
    if (!mTouchInside || !kxUILayer::GetInst()->IsTouchInside(this, touch)) return;
    mState = SCROLLPAGE_DRAGGING;
    mVelocity = touch->getDelta();
    mVelocity.x = std::max(-mMaxSpeed, std::min(mVelocity.x, mMaxSpeed));
    MovePages(mVelocity.x);
    // Cut to whole points and measured in both directions, so a vertical drag counts too and the
    // menus are cancelled from 11 points on; 10.9 counts as 10.
    int distance = static_cast<int>(touch->getLocation().distance(mTouchStart));
    if (distance > kMenuCancelDistance) {
        for (kxMenuLayer* menu : mMenus) menu->SetTouchCondition(false);
    }
}

void kxTabelView::onTouchEnded(eng::Touch*) {
    mState = SCROLLPAGE_INERTIA;
    mTouchInside = false;
}

void kxTabelView::visit() {
    // Leaving ahead of beforeDraw keeps the clip calls in pairs.
    if (!isVisible()) return;
    beforeDraw();
    kxViewClip::VisitInOrder(this);
    afterDraw();
}

void kxTabelView::beforeDraw() { mViewClip.BeforeDraw(GetViewRect()); }

void kxTabelView::afterDraw() { mViewClip.AfterDraw(); }

eng::Rect kxTabelView::GetViewRect() { return kxViewClip::GetViewRect(this, mViewSize); }
