#include "battle/view/cvBattleMainLayer.h"


KX_REGISTER_LOADER("cvBattleMainLayer", cvBattleMainLayerLoader)

cvBattleMainLayer* cvBattleMainLayer::create() { return createScreen<cvBattleMainLayer>(); }
