#include "screens/bag/cvItemScreens.h"

#include "engine/Label.h"
#include "state/entity/cvBag.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/cvCcbMgr.h"

kxPlayer* cvItemScreens::Player() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

cvBag* cvItemScreens::PlayerBag() {
    kxPlayer* player = Player();
    return player ? player->GetBag() : nullptr;
}

cvStore* cvItemScreens::PlayerStore() {
    kxPlayer* player = Player();
    return player ? player->GetStore() : nullptr;
}

cvEquipItem* cvItemScreens::PlayerEquipment(int uniqueId) {
    cvBag* bag = PlayerBag();
    return bag ? bag->getEquipmentById(uniqueId) : nullptr;
}

const char* cvItemScreens::PathOf(const char* className) {
    return cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath(className) : nullptr;
}

void cvItemScreens::SetText(eng::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void cvItemScreens::Show(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
