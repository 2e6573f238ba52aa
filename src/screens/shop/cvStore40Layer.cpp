#include "screens/shop/cvStore40Layer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvStore40Layer", cvStore40LayerLoader)

cvStore40Layer* cvStore40Layer::create() { return createScreen<cvStore40Layer>(); }

void cvStore40Layer::ShowChouKaResult() { RecordPlaceholderCall("cvStore40Layer::ShowChouKaResult"); }

void cvStore40Layer::ShowFreeTime() { RecordPlaceholderCall("cvStore40Layer::ShowFreeTime"); }

void cvStore40Layer::OnChoukaSeverCallfun(int count, const std::vector<int>& ids) {
    (void)count;
    mChoukaPetIds = ids;
}

void cvStore40Layer::showGoods() { RecordPlaceholderCall("cvStore40Layer::showGoods"); }
