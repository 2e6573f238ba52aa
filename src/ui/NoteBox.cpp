/*
 * Builds a note from its layout and closes it through a large touch panel laid into it at run
 * time. ShowNote drives the sequence: the layout is loaded, the touch panel is attached, and then
 * the text is set. The panel reports to touchEventCallback, which removes the note.
 */
#include "ui/NoteBox.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("NoteBox", NoteBoxLoader)

NoteBox* NoteBox::create() {
    NoteBox* box = new NoteBox;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

NoteBox::~NoteBox() {
    eng::releaseAndClear(mLableText);
    eng::releaseAndClear(mNodeTouchLayer);
    eng::releaseAndClear(mSprBg);
}

bool NoteBox::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void NoteBox::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void NoteBox::ShowNote(std::string& text, eng::Size size) {
    NoteBox* note = dynamic_cast<NoteBox*>(kxUIMgr::CreateUI(kLayoutFile, kxUIMgr::LAYOUT_CENTER));
    if (!note) return;
    note->createTouchLayer();
    if (note->mLableText) {
        // Both sides must be non-zero: 300 x 0 keeps the label's font size, 300 x 100 selects 45.
        // The size serves only as this switch and does not resize the note.
        if (size.width != 0.0f && size.height != 0.0f) note->mLableText->setFontSize(kLargeFontSize);
        note->mLableText->setString(text);
    }
}

void NoteBox::createTouchLayer() {
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    // Without its holder the panel goes on the note itself, so the note can still be closed.
    eng::Node* holder = mNodeTouchLayer ? mNodeTouchLayer : this;
    holder->addChild(group);
    eng::gui::Layout* panel = eng::gui::Layout::create();
    panel->setContentSize(eng::Size(2000, 1000));
    group->addWidget(panel);
    // The panel has to accept touches for the listener added next to be called.
    panel->setTouchEnabled(true);
    panel->addTouchEventListener(this, eng::gui::touchEventSelector(&NoteBox::touchEventCallback));
    kxUILayer::ReSortModalLayer();
}

// The phase is not examined, so the first event to arrive closes the note without waiting for the
// finger to lift.
void NoteBox::touchEventCallback(eng::Ref*, eng::gui::TouchEventType) {
    removeFromParent();
}

bool NoteBox::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLableText) || KX_BIND(name, node, mNodeTouchLayer) ||
           KX_BIND(name, node, mSprBg);
}

// No menu selector is offered: closing comes from the panel's listener.
eng::MenuSelector NoteBox::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector NoteBox::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void NoteBox::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}
