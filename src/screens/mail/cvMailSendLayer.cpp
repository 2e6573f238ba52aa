/*
 * Lays an edit box over each of three labels and passes text between them: a box takes its label's
 * text when editing begins, and the label takes the box's text when it ends. Box and label are
 * paired by index, so the label arrays in onLayoutLoaded and LabelOf must keep the same order. The
 * labels have to be bound before onLayoutLoaded, which builds the boxes from them.
 */
#include "screens/mail/cvMailSendLayer.h"

#include "engine/Label.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvMailSendLayer", cvMailSendLayerLoader)

cvMailSendLayer* cvMailSendLayer::create() { return eng::initAndAutorelease(new cvMailSendLayer); }

cvMailSendLayer::~cvMailSendLayer() {
    // The form is the delegate of its boxes; detaching it first keeps a box that outlives it from
    // calling a destroyed object.
    for (eng::EditBox* box : mBoxes) {
        if (box) box->setDelegate(nullptr);
    }
    eng::releaseAndClear(mLabelContent);
    eng::releaseAndClear(mLabelSender);
    eng::releaseAndClear(mLabelTitle);
}

bool cvMailSendLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvMailSendLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelContent) || KX_BIND(name, node, mLabelSender) ||
           KX_BIND(name, node, mLabelTitle);
}

eng::MenuSelector cvMailSendLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvMailSendLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnReceiveLetter", &cvMailSendLayer::OnBtnReceiveLetter);
    KX_MENU_SELECTOR(name, "OnButtonWriteLetter", &cvMailSendLayer::OnButtonWriteLetter);
    KX_MENU_SELECTOR(name, "OnButtonFenYe", &cvMailSendLayer::OnButtonFenYe);
    return nullptr;
}

eng::ControlSelector cvMailSendLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvMailSendLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    eng::Label* labels[kFields] = {mLabelContent, mLabelSender, mLabelTitle};
    for (int i = 0; i < kFields; ++i) {
        // A field that already has a box is skipped, so a second load adds no duplicate; a null
        // result leaves the field without one.
        if (mBoxes[i] || !(mBoxes[i] = AddEditBoxTo(labels[i]))) continue;
        mBoxes[i]->setDelegate(this);
        mBoxes[i]->setPlaceHolder("");
    }
}

eng::Label* cvMailSendLayer::LabelOf(const eng::EditBox* box) const {
    eng::Label* labels[kFields] = {mLabelContent, mLabelSender, mLabelTitle};
    for (int i = 0; i < kFields; ++i) {
        // The null test keeps a null argument from matching an empty slot.
        if (box && mBoxes[i] == box) return labels[i];
    }
    return nullptr;
}

void cvMailSendLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    if (eng::Label* label = LabelOf(box)) box->setText(label->getString());
}

void cvMailSendLayer::editBoxReturn(eng::EditBox* box) {
    eng::Label* label = LabelOf(box);
    if (!label) return;
    // The text must be copied before the loop below, which empties this box too.
    label->setString(box->getText());
    for (eng::EditBox* each : mBoxes) {
        if (!each) continue;
        if (each == box) each->setPlaceHolder("");
        each->setText("");
    }
}

void cvMailSendLayer::OnBtnClose(eng::Ref*) { removeFromParent(); }

void cvMailSendLayer::OnBtnReceiveLetter(eng::Ref*) {
    kxUIMgr::CreateUI(kReceivedLetterLayout, kxUIMgr::LAYOUT_CENTER);
    // Removal may drop the last reference to the form, so it comes last.
    removeFromParent();
}

void cvMailSendLayer::OnButtonWriteLetter(eng::Ref*) {}

void cvMailSendLayer::OnButtonFenYe(eng::Ref*) {}
