/*
 * Gives screens the owner player and writes to nodes and labels that may be null; SetNumber relies
 * on SetText for its null check.
 */
#include "ui/ScreenKit.h"

#include "engine/Label.h"
#include "engine/Node.h"
#include "state/mgr/kxActorMgr.h"

kxPlayer* ScreenKit::Player() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

void ScreenKit::Show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void ScreenKit::SetText(eng::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void ScreenKit::SetNumber(eng::Label* label, long long value) { SetText(label, std::to_string(value)); }
