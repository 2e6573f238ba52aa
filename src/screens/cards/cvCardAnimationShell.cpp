/*
 * Gives the card animation classes their common behaviour and registers a loader for each of them.
 * A shell takes the window's size in init, keeps one node while its layout loads, and releases it
 * in the destructor. The classes differ here only in name and in the logging flag they pass to the
 * constructor.
 */
#include "screens/cards/cvCardAnimationShell.h"

#include "engine/Director.h"
#include "screens/cards/cvCardBackLayer.h"
#include "screens/cards/cvCardsChooseLayer.h"
#include "screens/cards/cvEffectCardAnimationFlyOutLayer.h"
#include "screens/cards/cvEffectJumpOutLayer.h"
#include "screens/cards/cvEffectLittleCardChooseLayer.h"
#include "screens/cards/cvEffectOpenBoxLayer.h"
#include "screens/cards/cvEffectShineCardLayer.h"
#include "screens/cards/cvEffectStarLayer.h"
#include "screens/cards/cvEffectTombstoneLayer.h"
#include "screens/cards/cvEffectTreasureBoxLayer.h"
#include "screens/cards/cvCardScreens.h"

// The header macro only declares a loader; a shell class added there also needs its registration
// line here.
KX_REGISTER_LOADER("cvCardsChooseLayer", cvCardsChooseLayerLoader)
KX_REGISTER_LOADER("cvCardBackLayer", cvCardBackLayerLoader)
KX_REGISTER_LOADER("cvEffectCardAnimationFlyOutLayer", cvEffectCardAnimationFlyOutLayerLoader)
KX_REGISTER_LOADER("cvEffectJumpOutLayer", cvEffectJumpOutLayerLoader)
KX_REGISTER_LOADER("cvEffectLittleCardChooseLayer", cvEffectLittleCardChooseLayerLoader)
KX_REGISTER_LOADER("cvEffectOpenBoxLayer", cvEffectOpenBoxLayerLoader)
KX_REGISTER_LOADER("cvEffectShineCardLayer", cvEffectShineCardLayerLoader)
KX_REGISTER_LOADER("cvEffectStarLayer", cvEffectStarLayerLoader)
KX_REGISTER_LOADER("cvEffectTombstoneLayer", cvEffectTombstoneLayerLoader)
KX_REGISTER_LOADER("cvEffectTreasureBoxLayer", cvEffectTreasureBoxLayerLoader)

cvCardAnimationShell::~cvCardAnimationShell() { eng::releaseAndClear(mShellRootNode); }

bool cvCardAnimationShell::init() {
    if (!kxCcbControl::init()) return false;
    setContentSize(eng::Director::getInstance()->getWinSize());
    return true;
}

bool cvCardAnimationShell::assignLayoutMember(eng::Ref*, const char* name, eng::Node* node) {
    // The target is not compared, so the name alone decides. If the name comes up again, the later
    // node takes the member over.
    if (name && std::strcmp(name, "mRootNode") == 0) eng::assignRetained(mShellRootNode, node);
    // True even for names that are not kept, which reports them to the caller as handled.
    return true;
}

eng::MenuSelector cvCardAnimationShell::resolveMenuSelector(eng::Ref*, const char*) {
    // The flag affects the log only; the lookup ends in null either way.
    if (mLogsMenuLookups) cvCardScreens::LogHandler("resolveMenuSelector");
    return nullptr;
}

eng::ControlSelector cvCardAnimationShell::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCardAnimationShell::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}
