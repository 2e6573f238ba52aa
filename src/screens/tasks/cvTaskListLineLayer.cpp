/*
 * Binds the nodes of one row's layout to its members and leaves them as they were laid out. The
 * layout reader offers each named node to `assignLayoutMember`, and the destructor releases what
 * was bound.
 */
#include "screens/tasks/cvTaskListLineLayer.h"

#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

KX_REGISTER_LOADER("cvTaskListLineLayer", cvTaskListLineLayerLoader)

cvTaskListLineLayer* cvTaskListLineLayer::create() { return kxNewScreen<cvTaskListLineLayer>(); }

cvTaskListLineLayer::~cvTaskListLineLayer() { kxReleaseMembers(mBackSpr, taskname_lab, num_lab, get_lab, mContrBtn); }

bool cvTaskListLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The first binding that accepts the name ends the chain; a name that none accepts answers
    // false.
    return BindRootNode(name, node) || KX_BIND(name, node, mBackSpr) || KX_BIND(name, node, taskname_lab) ||
           KX_BIND(name, node, num_lab) || KX_BIND(name, node, get_lab) || KX_BIND(name, node, mContrBtn);
}

eng::MenuSelector cvTaskListLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvTaskListLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvTaskListLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvTaskListLineLayer::ShowTask(TaskInfo*, int) {}
