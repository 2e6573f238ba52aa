#include "screens/market/cvStockLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStockLayer", cvStockLayerLoader)

cvStockLayer* cvStockLayer::create() { return createScreen<cvStockLayer>(); }

void cvStockLayer::UpdatePlayerMoney() { RecordPlaceholderCall("cvStockLayer::UpdatePlayerMoney"); }

void cvStockLayer::Refresh() { RecordPlaceholderCall("cvStockLayer::Refresh"); }
