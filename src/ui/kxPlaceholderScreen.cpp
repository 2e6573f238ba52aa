/*
 * Gives the layout reader the least it needs: the root node is bound, every handler lookup answers
 * null, and the end of loading is logged.
 */
#include "ui/kxPlaceholderScreen.h"

bool kxPlaceholderScreen::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Names meant for another object are declined here.
    if (target != this) return false;
    return BindRootNode(name, node);
}

eng::MenuSelector kxPlaceholderScreen::resolveMenuSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

eng::ControlSelector kxPlaceholderScreen::resolveControlSelector(eng::Ref* target, const char* name) {
    (void)target;
    (void)name;
    return nullptr;
}

void kxPlaceholderScreen::onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) {
    (void)node;
    (void)loader;
    eng::log("[INFO] screen %s opened (its own behaviour is not built yet)", mScreenName.c_str());
}
