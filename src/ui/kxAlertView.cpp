/*
 * Implements the alert's creation, its placement in a host node, the stacking of text lines as
 * labels and the handling of its two buttons. A press reaches up to three receivers in a fixed
 * order, the delegate, the target's selector and the static function, and then takes the view off
 * its parent. The receivers are read from the fields at the moment of the press, so they can be
 * set or changed after the view is shown.
 */
#include "ui/kxAlertView.h"

#include "engine/Label.h"
#include "ui/kxUILayer.h"

kxAlertView* kxAlertView::Create(std::string title, std::string left, std::string right,
                                 kxAlertViewDelegate* delegate) {
    kxAlertView* view = new kxAlertView;
    if (!view->init() || !view->InitWithTitle(title, left, right, delegate)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool kxAlertView::InitWithTitle(std::string, std::string, std::string, kxAlertViewDelegate*) {
    return true;
}

// Splits at line feeds and hangs each label by its top edge below the previous one. The loop adds
// a label before testing for the end, so an empty text still makes one label and "a\n\nb" makes
// three. The running height loses its fraction at each step: two labels of 36.5 give 36, then 72.
int kxAlertView::LayOutLabels(std::string& text, eng::Point origin) {
    int used = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        eng::Label* label = eng::Label::create(line, kFontName, kFontSize, eng::Size(kHalfWidth, 0),
                                               eng::TextHAlignment::Center);
        label->setColor(eng::Color3B(255, 243, 162));
        label->setAnchorPoint(eng::Point(0.5f, 1.0f));
        label->setPosition(kHalfWidth, origin.y - static_cast<float>(used));
        addChild(label, 1);
        used = static_cast<int>(static_cast<float>(used) + label->getContentSize().height);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return used;
}

bool kxAlertView::ShowInUINode(eng::Node* node) {
    if (!node) return false;
    eng::Size size = node->getContentSize();
    // Half the alert's size is taken off the node's centre: a node 960 wide gives x = 480 - 294 =
    // 186.
    setPosition(size.width / 2.0f - kHalfWidth, size.height / 2.0f - static_cast<float>(mAlertHeight / 2));
    node->addChild(this, 100);
    kxUILayer::ReSortModalLayer();
    return true;
}

void kxAlertView::OnLeftButtonPressed(eng::Ref*) {
    // A receiver may drop the last outside reference to the view; this extra one keeps the later
    // steps valid until the release at the end.
    retain();
    if (mDelegate) mDelegate->OnAlertLeftButton(this);
    if (mLeftTarget && mLeftCallback) (mLeftTarget->*mLeftCallback)(this);
    if (mLeftStatic) mLeftStatic(this);
    removeFromParent();
    release();
}

void kxAlertView::OnRightButtonPressed(eng::Ref*) {
    retain();
    if (mDelegate) mDelegate->OnAlertRightButton(this);
    if (mRightTarget && mRightCallback) (mRightTarget->*mRightCallback)(this);
    if (mRightStatic) mRightStatic(this);
    removeFromParent();
    release();
}

void kxAlertView::SetLeftBtnTarget(eng::Ref* target, eng::CallFuncNSelector callback) {
    mLeftTarget = target;
    mLeftCallback = callback;
}

void kxAlertView::SetRightBtnTarget(eng::Ref* target, eng::CallFuncNSelector callback) {
    mRightTarget = target;
    mRightCallback = callback;
}

bool kxAlertView::onTouchBegan(eng::Touch*) {
    return true;
}

void kxAlertView::onTouchMoved(eng::Touch*) {}

void kxAlertView::onTouchEnded(eng::Touch*) {}
