/*
 * Draws one achievement row and sends the request for its reward. ShowTaskContent erases the name
 * left by the previous task, stores the new task id on the claim button, then passes the task and
 * its table record to the steps for name, state, reward and progress. The reward and requirement
 * texts are lists of integer groups, which entriesOf splits. A press on the claim button reads the
 * stored id back, so the row keeps no pointer to the task.
 */
#include "screens/tasks/cvChengjiuContentItemLayer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/table/StringParsing.h"
#include "base/table/TasklistTable_s.h"
#include "base/utils/StringTool.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/tasks/cvTaskScreens.h"
#include "state/entity/kxTask.h"
#include "ui/ScreenKit.h"

KX_REGISTER_LOADER("cvChengjiuContentItemLayer", cvChengjiuContentItemLayerLoader)

namespace {

constexpr int kStateCompleted = 3;  // cl::TASK_TYPE_STATE: claimable
constexpr int kStateTaken = 4;      // reward taken

// The ';'-separated entries of a list text, each as its ','-separated integers.
std::vector<std::vector<int>> entriesOf(const std::string& text) {
    // A text such as "1,5,20;2,6,30" becomes the two entries {1, 5, 20} and {2, 6, 30}. Entries
    // may differ in length, so callers check the size before they index.
    std::vector<std::string> pieces;
    StringToStringVec(text, ';', &pieces);
    std::vector<std::vector<int>> entries;
    for (const std::string& piece : pieces) {
        std::vector<int> numbers;
        StringToIntVec(piece, ',', numbers);
        entries.push_back(numbers);
    }
    return entries;
}

void setNumber(eng::Label* label, int value) { ScreenKit::SetText(label, std::to_string(value)); }

}  // namespace

cvChengjiuContentItemLayer* cvChengjiuContentItemLayer::create() { return cvTaskScreens::Create<cvChengjiuContentItemLayer>(); }

cvChengjiuContentItemLayer::~cvChengjiuContentItemLayer() {
    eng::releaseAndClear(mBtnGetReward);
    eng::releaseAndClear(mNodeLab);
    eng::releaseAndClear(mLabContent);
    eng::releaseAndClear(mLabReward);
    eng::releaseAndClear(mLabNowNum);
    eng::releaseAndClear(mLabMaxNum);
    eng::releaseAndClear(mSprIsFinishIcon);
    eng::releaseAndClear(mSpColor);
    for (eng::Sprite*& sprite : mSp) eng::releaseAndClear(sprite);
}

bool cvChengjiuContentItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // Layout names count from 1 and the array from 0, so "mSp1" binds to mSp[0] and "mSp7" to
    // mSp[6].
    static const char* const kNames[kNameSprites] = {"mSp1", "mSp2", "mSp3", "mSp4", "mSp5", "mSp6", "mSp7"};
    for (int i = 0; i < kNameSprites; ++i) {
        if (KX_BIND_MEMBER(name, kNames[i], node, mSp[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnGetReward) || KX_BIND(name, node, mNodeLab) ||
           KX_BIND(name, node, mLabContent) || KX_BIND(name, node, mLabReward) || KX_BIND(name, node, mLabNowNum) ||
           KX_BIND(name, node, mLabMaxNum) || KX_BIND(name, node, mSprIsFinishIcon) || KX_BIND(name, node, mSpColor);
}

eng::MenuSelector cvChengjiuContentItemLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnGetReward", &cvChengjiuContentItemLayer::OnBtnGetReward);
    return nullptr;
}

eng::ControlSelector cvChengjiuContentItemLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvChengjiuContentItemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mSprIsFinishIcon) mSprIsFinishIcon->setVisible(false);
}

void cvChengjiuContentItemLayer::SetDataInfo(int taskId) {
    // The id itself is packed into the pointer value, so there is nothing to allocate or free and
    // the pointer must not be dereferenced. OnBtnGetReward reverses the casts.
    if (mBtnGetReward) mBtnGetReward->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(taskId)));
}

void cvChengjiuContentItemLayer::ShowTaskContent(kxTask* task) {
    // Letters are removed and all sprites hidden first, since a two-character name drawn after a
    // five-character one would otherwise leave three old characters standing.
    for (eng::Sprite* sprite : mSp) {
        if (!sprite) continue;
        sprite->removeChildByTag(kLetterTag, true);
        sprite->setVisible(false);
    }
    if (!task) return;
    SetDataInfo(task->getTaskId());
    const TasklistTable_s* record = task->GetTaskLocalData();
    // A task without a record gets an empty name and description, but its state is still shown
    // because that comes from the task.
    ShowName(record ? record->name : std::string());
    ScreenKit::SetText(mLabContent, record ? record->description : std::string());
    ShowState(task->getTaskState());
    // A reused row shows nothing of the achievement it showed before.
    ScreenKit::SetText(mLabReward, "");
    ScreenKit::SetText(mLabNowNum, "");
    ScreenKit::SetText(mLabMaxNum, "");
    if (!record || record->bonus.empty()) return;
    ShowReward(record->bonus);
    ShowProgress(task, record->require, record->sub_type);
}

// Relies on ShowTaskContent having cleared the sprites: it only adds letters and never removes
// any.
void cvChengjiuContentItemLayer::ShowName(const std::string& name) {
    // The split is by character and not by byte, so a multi-byte character stays whole on its
    // sprite.
    const std::vector<std::string> characters = StringTool::Get_SingleStr_ForStrs(name);
    // One sprite per character (of one to four bytes), at most the seven sprites.
    const size_t drawn = std::min(static_cast<size_t>(kNameSprites), characters.size());
    for (size_t k = 0; k < drawn; ++k) {
        eng::Sprite* sprite = mSp[k];
        if (!sprite) continue;
        sprite->setVisible(true);
        eng::LabelBMFont* letter = eng::LabelBMFont::create(characters[k], kNameFont);
        if (!letter) continue;
        const eng::Size& size = sprite->getContentSize();
        // The letter sits at the middle of the sprite, raised by 10: on a 60 by 60 sprite that is
        // (30, 40).
        letter->setPosition(size.width / 2.0f, size.height / 2.0f + 10.0f);
        // The tag is how ShowTaskContent finds this letter again when the row is reused.
        sprite->addChild(letter, 0, kLetterTag);
    }
}

void cvChengjiuContentItemLayer::ShowState(int state) {
    // State 3 enables the button and shows the mark, state 4 shows the mark with the button
    // disabled, and other states give neither.
    if (mBtnGetReward) mBtnGetReward->setEnabled(state == kStateCompleted);
    if (mSprIsFinishIcon) mSprIsFinishIcon->setVisible(state == kStateCompleted || state == kStateTaken);
}

void cvChengjiuContentItemLayer::ShowReward(const std::string& bonus) {
    for (const std::vector<int>& entry : entriesOf(bonus)) {
        // Each entry of three or more numbers overwrites the label, so the last one stays:
        // "1,5,20;2,6,30" shows 30. Shorter entries are passed over.
        if (entry.size() >= 3) setNumber(mLabReward, entry[2]);
    }
}

void cvChengjiuContentItemLayer::ShowProgress(const kxTask* task, const std::string& require, int subType) {
    const bool done = task->getTaskState() == kStateCompleted || task->getTaskState() == kStateTaken;
    // With no requirement text the target is 1, and the count is the task's own, whatever its
    // state.
    if (require.empty()) {
        setNumber(mLabNowNum, task->getTaskDoTimes());
        setNumber(mLabMaxNum, 1);
        return;
    }
    // All entries write to the same two labels, so the last one that is not skipped decides what
    // the row shows.
    for (const std::vector<int>& entry : entriesOf(require)) {
        if (entry.size() < 2) continue;
        const int kind = entry[0];
        const int target = entry[1];
        if (kind == 3) continue;
        // A completed or taken task shows the full target instead of its counter: with target 10
        // and 4 done the row reads 4 of 10, and 10 of 10 once the state is 3 or 4.
        setNumber(mLabNowNum, done ? target : task->getTaskDoTimes());
        setNumber(mLabMaxNum, target);
        // These kinds are shown as done or not done, replacing the numbers just set: kind 2 with
        // target 30 and sub type 3 reads 0 of 1 until completed, then 1 of 1.
        if (kind == 4 || (kind == 2 && subType == 3) || (kind == 5 && subType == 4)) {
            setNumber(mLabNowNum, done ? 1 : 0);
            setNumber(mLabMaxNum, 1);
        }
    }
}

void cvChengjiuContentItemLayer::OnBtnGetReward(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node falls back to the row's own button, which carries the same id.
    if (!button) button = mBtnGetReward;
    if (!button) return;
    const int taskId = static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData()));
    // The row only sends the request and leaves its own look unchanged; new values arrive with the
    // next ShowTaskContent.
    kxMainSys::OnRequestCltTaskQue(taskId, 0);
}
