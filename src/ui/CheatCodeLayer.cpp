#include "ui/CheatCodeLayer.h"

KX_REGISTER_LOADER("CheatCodeLayer", CheatCodeLayerLoader)

CheatCodeLayer* CheatCodeLayer::create() { return createScreen<CheatCodeLayer>(); }
