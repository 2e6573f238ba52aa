/*
 * Shows the name of one achievement category over one of two backgrounds. The layout loader binds
 * the label and the sprites by name, and the load callback then starts the row unselected.
 * ShowName and UpdataSelectIcon may be called again at any time to change the name or the
 * highlight.
 */
#include "screens/tasks/cvChengjiuNameItemLayer.h"

#include "base/table/TasklistTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/tasks/cvTaskScreens.h"
#include "state/entity/kxTask.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvChengjiuNameItemLayer", cvChengjiuNameItemLayerLoader)

cvChengjiuNameItemLayer* cvChengjiuNameItemLayer::create() { return cvTaskScreens::Create<cvChengjiuNameItemLayer>(); }

cvChengjiuNameItemLayer::~cvChengjiuNameItemLayer() {
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mSprNormal);
    eng::releaseAndClear(mSprHigh);
}

bool cvChengjiuNameItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first binding that succeeds; false means that no member took the
    // node.
    return BindRootNode(name, node) || KX_BIND(name, node, mLabName) || KX_BIND(name, node, mSprNormal) ||
           KX_BIND(name, node, mSprHigh);
}

eng::MenuSelector cvChengjiuNameItemLayer::resolveMenuSelector(eng::Ref*, const char*) { return nullptr; }

eng::ControlSelector cvChengjiuNameItemLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvChengjiuNameItemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) { UpdataSelectIcon(false); }

void cvChengjiuNameItemLayer::UpdataSelectIcon(bool selected) {
    if (mSprNormal) mSprNormal->setVisible(!selected);
    if (mSprHigh) mSprHigh->setVisible(selected);
}

void cvChengjiuNameItemLayer::ShowName(kxTask* task) {
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    // A null task, or one without a table record, leaves the label's text as it was.
    if (mLabName && record) mLabName->setString(GetChengjiuNameLabelByTag(record->sub_type));
}

std::string cvChengjiuNameItemLayer::GetChengjiuNameLabelByTag(int category) {
    static const char* const kKeys[] = {"CHENGJIU_NAME_1", "CHENGJIU_NAME_2", "CHENGJIU_NAME_3", "CHENGJIU_NAME_4",
                                        "CHENGJIU_NAME_5", "CHENGJIU_NAME_6", "CHENGJIU_NAME_7"};
    // Categories count from 1 and the array from 0, so category 7 reads kKeys[6]; this range must
    // match the array's length.
    if (category < 1 || category > 7) return "error ";
    return UiText(kKeys[category - 1]);
}
