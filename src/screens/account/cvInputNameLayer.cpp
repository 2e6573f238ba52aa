/*
 * Runs the naming screen around one label that holds the current name: the dice and the edit box
 * write to it, and the enter button reads it to create the character. Loading the layout rolls a
 * first proposal, then adds the edit box for the label, then registers the guide at its hiding
 * step. From there the guide goes from hiding to the story dialog, whose end callback brings the
 * root node back.
 */
#include "screens/account/cvInputNameLayer.h"

#include <cstdint>
#include <cstdlib>

#include "base/table/ActorNameTable_s.h"
#include "base/table/CXmlReader.h"
#include "core/cvLoginSys.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "screens/account/cvAccountScreens.h"
#include "ui/cvDialogCreater.h"
#include "ui/kxLoadingControl.h"

KX_REGISTER_LOADER("cvInputNameLayer", cvInputNameLayerLoader)

cvInputNameLayer* cvInputNameLayer::create() { return kxNewScreen<cvInputNameLayer>(); }

cvInputNameLayer::~cvInputNameLayer() {
    // The box may still be held elsewhere when this screen goes, so the delegate is cleared before
    // the release; otherwise a late edit event would reach a destroyed object.
    if (mEditBox) mEditBox->setDelegate(nullptr);
    kxReleaseMembers(mLabelName, mEditBox);
}

bool cvInputNameLayer::init() {
    if (!kxGuidedScreen::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvInputNameLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelName);
}

eng::MenuSelector cvInputNameLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickEnterGame", &cvInputNameLayer::OnClickEnterGame);
    KX_MENU_SELECTOR(name, "OnClickDice", &cvInputNameLayer::OnClickDice);
    KX_MENU_SELECTOR(name, "OnReturn", &cvInputNameLayer::OnReturn);
    return nullptr;
}

eng::ControlSelector cvInputNameLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvInputNameLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    kxLoadingControl::RemoveMask();
    SetToVisiblePos(this);
    OnClickDice(nullptr);
    // The second test keeps a repeated load from adding another box. The box is retained here and
    // released in the destructor.
    if (mLabelName && !mEditBox) {
        eng::assignRetained(mEditBox, kxCcbControl::AddEditBoxTo(mLabelName));
        if (mEditBox) {
            mEditBox->setDelegate(this);
            mEditBox->setMaxLength(cvAccountScreens::kMaxInputLength);
            mEditBox->setPlaceHolder(std::string());
        }
    }
    RegisterGuide(kStepHide);
}

void cvInputNameLayer::GuideLoop(int step) {
    switch (step) {
        case kStepHide:
            if (mRootNode) mRootNode->setVisible(false);
            GuideStepLater(kStepDialog);
            break;
        case kStepDialog:
            // The next step travels as the dialog's pointer argument: 1103 goes through intptr_t
            // into a void*, and OnDialogEnded turns it back into 1103 for GuideLoop.
            cvDialogCreater::CreateDialogs(this, kDialogId, reinterpret_cast<void*>(static_cast<intptr_t>(kStepShow)),
                                           static_cast<CallBackFuncModule::CallBackFunc>(&cvInputNameLayer::OnDialogEnded));
            break;
        case kStepShow:
            if (mRootNode) mRootNode->setVisible(true);
            break;
        default:
            break;
    }
}

void cvInputNameLayer::OnDialogEnded(void* step) { GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(step))); }

std::string cvInputNameLayer::RandomName() {
    CXmlReader* tables = CXmlReader::GetInstance();
    // Each remainder starts at 0 and the table rows at 1, hence the 1 added below: a draw of 1000
    // gives 1000 % 494 = 12 and so row 13, while 4000 % 3927 = 73 gives row 74. The two parts are
    // drawn independently from the same table.
    const long first = lrand48() % kFirstNameRows;
    const long second = lrand48() % kSecondNameRows;
    const ActorNameTable_s* firstRow = tables->GetActorNameMapTable(static_cast<int>(first + 1));
    const ActorNameTable_s* secondRow = tables->GetActorNameMapTable(static_cast<int>(second + 1));
    // A row the table lacks gives no part (and a log line): the name is what is left.
    if (!firstRow || !secondRow) {
        eng::log("[WARN] cvInputNameLayer: the actor-name table has no row %ld; the name lacks a part",
                 !firstRow ? first + 1 : second + 1);
    }
    return (firstRow ? firstRow->first_name : std::string()) + (secondRow ? secondRow->second_name : std::string());
}

void cvInputNameLayer::OnClickDice(eng::Ref*) {
    const std::string name = RandomName();
    if (mLabelName) mLabelName->setString(name);
}

void cvInputNameLayer::OnClickEnterGame(eng::Ref*) {
    eng::log("[INFO] onClickEnterGame");
    const std::string name = mLabelName ? mLabelName->getString() : std::string();
    cvLoginSys::doCreateCharacter(0, 0, name.c_str());
}

void cvInputNameLayer::OnReturn(eng::Ref*) {
    cvAccountScreens::BackToLogin(this);
}

void cvInputNameLayer::SetUserInfo(int a, int b) {
    mUserInfoA = a;
    mUserInfoB = b;
}

void cvInputNameLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    if (box != mEditBox || !mLabelName) return;
    // The label is emptied first, so the entry starts blank and replaces the proposed name instead
    // of extending it.
    mLabelName->setString(std::string());
    box->setText(mLabelName->getString());
}

void cvInputNameLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    if (box != mEditBox) return;
    if (mLabelName) mLabelName->setString(box->getText());
    // The typed text now lives in the label, so the box does not keep a second copy.
    box->setText(std::string());
}
