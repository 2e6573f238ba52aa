/*
 * Plays a chain of story lines from the dialog table on one layout screen. CreateDialogs opens the
 * layout, stores the callback and shows the first line; the next button then follows nextid from
 * record to record. A nextid of 0, a missing record and the click handler all lead to EndDialog,
 * which does its work once, guarded by mEnded: it removes the screen and reports to the callback.
 * The callback's target is retained until then.
 */
#include "ui/cvDialogCreater.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxAssistantButtonPort.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvDialogCreater", cvDialogCreaterLoader)

bool DialogPlayerName(std::string& name) {
    kxPlayer* player = kxActorMgr::HasInst() ? kxActorMgr::GetInst()->getOwnerPlayer() : nullptr;
    if (!player) return false;
    name = player->getNickname();
    return true;
}

cvDialogCreater* cvDialogCreater::create() {
    cvDialogCreater* dialog = new cvDialogCreater;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

cvDialogCreater::~cvDialogCreater() {
    eng::releaseAndClear(mLabelName);
    eng::releaseAndClear(mLabelContent);
    eng::releaseAndClear(mSprCharatorLeft);
    eng::releaseAndClear(mSprCharatorRight);
    // Still set when the dialog is destroyed without EndDialog; the callback is then not run from
    // here.
    eng::releaseAndClear(mHeldCallBackTarget);
}

bool cvDialogCreater::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvDialogCreater::registerWithTouchDispatcher() {
    // Swallowing: a touch this dialog claims does not reach the handlers after it.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

cvDialogCreater* cvDialogCreater::CreateDialogs(eng::Ref* target, int firstId, void* userData,
                                                CallBackFunc callback) {
    eng::Node* node = kxUIMgr::OpenByClassName(kClassName);
    auto* dialog = dynamic_cast<cvDialogCreater*>(node);
    if (!dialog) {
        if (node) {
            eng::log("[ERROR] dialog: the layout \"%s\" is not a story dialog", cvCcbMgr::PathOf(kClassName));
            // The wrong screen is already open by now, so it has to be taken down again.
            node->removeFromParent();
        }
        return nullptr;
    }
    dialog->mDialogUserData = userData;
    // The callback is in place before the first line shows, so that a chain
    // ending at once (its first line has no record) still reports back.
    if (callback) {
        dialog->registerCallBackFunctionD(target, callback);
        dialog->HoldCallBackTarget(target);
    }
    dialog->CreateDialogPrcess(firstId);
    // Null also means that the chain ended at once; the callback has then already run.
    return dialog->mEnded ? nullptr : dialog;
}

void cvDialogCreater::HoldCallBackTarget(eng::Ref* target) { eng::assignRetained(mHeldCallBackTarget, target); }

void cvDialogCreater::CreateDialogPrcess(int id) {
    mCurrentDialogId = id;
    ShowDialog(id);
    // EndDialog has already shown the button again if the first line failed; hiding it then would
    // leave it hidden.
    if (!mEnded) kxAssistantButtonPort::SetVisible(false);
}

void cvDialogCreater::ShowDialog(int id) {
    // An id of 0 leaves the texts and pictures on screen as they are.
    if (id == 0 || mEnded) return;
    const DialogTable_s* line = CXmlReader::GetInstance()->GetDialogTable(id);
    if (!line) {
        eng::log("[ERROR] dialog: line %d has no record in the dialog table; the dialog ends", id);
        EndDialog();
        return;
    }
    // 0 is the left side, any other value the right.
    const bool left = line->dir == 0;
    if (mSprCharatorLeft) mSprCharatorLeft->setVisible(left);
    if (mSprCharatorRight) {
        mSprCharatorRight->setVisible(!left);
        // The right portrait is drawn mirrored.
        if (!left) mSprCharatorRight->setScaleX(-1.0f);
    }
    const std::string icon = line->icon == kPlayerPortraitIcon ? std::string(kPlayerPortrait) : line->icon;
    const std::string frameName = icon + ".png";
    if (eng::Sprite* portrait = left ? mSprCharatorLeft : mSprCharatorRight) {
        eng::SpriteFrame* frame = eng::SpriteFrame::create(
            kPortraitFolder + frameName, eng::Rect(0.0f, 0.0f, kPortraitWidth, kPortraitHeight));
        if (frame) {
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, frameName);
            portrait->setDisplayFrame(frame);
        } else {
            portrait->setTexture(nullptr);  // no picture
        }
    }
    std::string playerName;
    const bool withPlayer = DialogPlayerName(playerName);
    // Without a player the table's own name stays, and so does each '#' in the text below.
    if (mLabelName) mLabelName->setString(withPlayer && line->name == kPlayerSpeaker ? playerName : line->name);
    if (mLabelContent) {
        mLabelContent->setString(withPlayer ? ReplacePlayerNameToStr(line->context, playerName) : line->context);
    }
}

// There is no way to write a literal '#': "Hi #, #!" with "Li" gives "Hi Li, Li!". The inserted
// name is not scanned again.
std::string cvDialogCreater::ReplacePlayerNameToStr(const std::string& text, const std::string& name) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '#') {
            out += name;
        } else {
            out += c;
        }
    }
    return out;
}

void cvDialogCreater::OnBtnNext(eng::Ref*, unsigned int) {
    if (mEnded) return;
    const DialogTable_s* line = CXmlReader::GetInstance()->GetDialogTable(mCurrentDialogId);
    if (!line) {
        // A chain opened at 0 shows the layout's own texts until next; any other id lost its record.
        if (mCurrentDialogId != 0) {
            eng::log("[ERROR] dialog: line %d has no record in the dialog table; the dialog ends",
                     mCurrentDialogId);
        }
        EndDialog();
        return;
    }
    const int next = line->nextid;
    ShowDialog(next);
    // A missing record has ended the dialog inside ShowDialog.
    if (mEnded) return;
    mCurrentDialogId = next;
    if (next == 0) EndDialog();
}

void cvDialogCreater::OnBtnClick(eng::Ref*) {
    EndDialog();
}

void cvDialogCreater::EndDialog() {
    if (mEnded) return;
    // Set before anything else, so that a call coming back from the removal or the callback does
    // nothing.
    mEnded = true;
    retain();  // the parent may hold the last reference
    kxAssistantButtonPort::SetVisible(true);
    setVisible(false);
    removeFromParent();
    eng::Ref* target = mHeldCallBackTarget;
    // Otherwise the destructor would release the target a second time.
    mHeldCallBackTarget = nullptr;  // handed to the local reference, released below
    // The screen is already gone here, so the callback can open the next one.
    executeCallBackFunc(mDialogUserData);
    registerCallBackFunctionD(nullptr, nullptr);
    // Only after the callback, as this may be the target's last reference.
    if (target) target->release();
    // May destroy the dialog, so no member may be used after it.
    release();
}

bool cvDialogCreater::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first member that takes the name.
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelName) || KX_BIND(name, node, mLabelContent) ||
           KX_BIND(name, node, mSprCharatorLeft) || KX_BIND(name, node, mSprCharatorRight);
}

eng::MenuSelector cvDialogCreater::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClick", &cvDialogCreater::OnBtnClick);
    return nullptr;
}

eng::ControlSelector cvDialogCreater::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnNext", &cvDialogCreater::OnBtnNext);
    return nullptr;
}

void cvDialogCreater::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // A layout that bound no root node keeps its positions.
    if (mRootNode) {
        for (eng::Ref* child : *eng::Array::createWithArray(mRootNode->getChildren())) {
            SetToVisiblePos(static_cast<eng::Node*>(child));
        }
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortraitSheet, kPortraitSheetTexture);
}
