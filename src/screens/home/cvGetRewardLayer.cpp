/*
 * Runs a touch-enabled popup with one node of its layout, mNodeScr, which the layout reader hands
 * over by name and the destructor releases; both selector resolvers answer null, so a button
 * placed in the layout gets no handler from this class.
 */
#include "screens/home/cvGetRewardLayer.h"

KX_REGISTER_LOADER("cvGetRewardLayer", cvGetRewardLayerLoader)

cvGetRewardLayer* cvGetRewardLayer::create() { return kxNewScreen<cvGetRewardLayer>(); }

cvGetRewardLayer::~cvGetRewardLayer() { kxReleaseMembers(mNodeScr); }

bool cvGetRewardLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvGetRewardLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScr);
}

eng::MenuSelector cvGetRewardLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvGetRewardLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGetRewardLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvGetRewardLayer::GreateScrollView() {}
