#include "screens/shop/cvDaojuBuyTipLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvDaojuBuyTipLayer", cvDaojuBuyTipLayerLoader)

cvDaojuBuyTipLayer* cvDaojuBuyTipLayer::create() { return createScreen<cvDaojuBuyTipLayer>(); }

void cvDaojuBuyTipLayer::ShowCanBuyNum() { RecordPlaceholderCall("cvDaojuBuyTipLayer::ShowCanBuyNum"); }
