/*
 * Shows one of nine attribute skills in a popup, with the skill's index selecting its texts from
 * two parallel key tables. Two callbacks connect the layout to the object: one stores the named
 * nodes in members, the other supplies the close handler. ShowInfo writes into those members, so
 * it has an effect only once they are bound. The two text lookups are free functions that need no
 * popup.
 */
#include "screens/cultivation/cvXiulianTipLayer.h"

#include "engine/Label.h"
#include "screens/cultivation/cvXiulianItemLayer.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvXiulianTipLayer", cvXiulianTipLayerLoader)

namespace {

// Entry i here and entry i of kEffectKeys describe the same skill, so both tables must be
// reordered or extended together. A list shorter than kSkillCount still compiles and leaves null
// keys at its end.
const char* const kNameKeys[cvXiulianItemLayer::kSkillCount] = {
    "PLAYER_ATTR_LIFE",   "PLAYER_ATTR_PUSHANG", "PLAYER_ATTR_PUKANG", "PLAYER_ATTR_JISHANG", "PLAYER_ATTR_JIKANG",
    "PLAYER_ATTR_SHANBI", "PLAYER_ATTR_GEDANG",  "PLAYER_ATTR_XIXUE",  "PLAYER_ATTR_NUQI"};
const char* const kEffectKeys[cvXiulianItemLayer::kSkillCount] = {
    "PLAYER_ATTR_LIFELV",   "PLAYER_ATTR_PUSHANGLV", "PLAYER_ATTR_PUKANGLV", "PLAYER_ATTR_JISHANGLV",
    "PLAYER_ATTR_JIKANGLV", "PLAYER_ATTR_SHANBILV",  "PLAYER_ATTR_GEDANGLV", "PLAYER_ATTR_XIXUELV",
    "PLAYER_ATTR_NUQILV"};

// Taking the array by reference fixes its length, so a table of another size does not compile.
// With kNameKeys, index 0 gives the text of "PLAYER_ATTR_LIFE", while -1 and 9 give "error ".
std::string textOf(const char* const (&keys)[cvXiulianItemLayer::kSkillCount], int index) {
    if (index < 0 || index >= cvXiulianItemLayer::kSkillCount) return "error ";
    return UiText(keys[index]);
}

}  // namespace

std::string GetPlayerAttrNameByTag(int index) { return textOf(kNameKeys, index); }

std::string GetPlayerAttrContentByTag(int index) { return textOf(kEffectKeys, index); }

cvXiulianTipLayer* cvXiulianTipLayer::create() { return kxNewScreen<cvXiulianTipLayer>(); }

cvXiulianTipLayer::~cvXiulianTipLayer() {
    // A member newly bound in assignLayoutMember has to be added to this list as well.
    kxReleaseMembers(ccbSkill, mLabSkillName, mLabEffectName, mLabCurrentLv, mLabCostPointNum);
}

bool cvXiulianTipLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvXiulianTipLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, ccbSkill) || KX_BIND(name, node, mLabSkillName) ||
           KX_BIND(name, node, mLabEffectName) || KX_BIND(name, node, mLabCurrentLv) ||
           KX_BIND(name, node, mLabCostPointNum);
}

eng::MenuSelector cvXiulianTipLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvXiulianTipLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvXiulianTipLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvXiulianTipLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvXiulianTipLayer::ShowInfo(int index, int level, int points) {
    // The icon is called directly, so a layout without it must be caught here.
    if (ccbSkill) ccbSkill->SetIcon(index);
    ScreenKit::SetText(mLabSkillName, GetPlayerAttrNameByTag(index));
    ScreenKit::SetText(mLabEffectName, GetPlayerAttrContentByTag(index));
    ScreenKit::SetText(mLabCurrentLv, std::to_string(level));
    ScreenKit::SetText(mLabCostPointNum, std::to_string(points));
}

void cvXiulianTipLayer::OnBtnClose(eng::Ref*) {
    // Removal can drop the last reference to this popup, so no member may be used after it.
    removeFromParent();
}
