#include "screens/home/cvBaseMainViewLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvBaseMainViewLayer", cvBaseMainViewLayerLoader)

cvBaseMainViewLayer* cvBaseMainViewLayer::create() { return createScreen<cvBaseMainViewLayer>(); }

void cvBaseMainViewLayer::RefreshUI() { RecordPlaceholderCall("cvBaseMainViewLayer::RefreshUI"); }

void cvBaseMainViewLayer::OnResponceToBuyStanima() {
    RecordPlaceholderCall("cvBaseMainViewLayer::OnResponceToBuyStanima");
}

void cvBaseMainViewLayer::GuideLoop(int) { RecordPlaceholderCall("cvBaseMainViewLayer::GuideLoop"); }

void cvBaseMainViewLayer::Set_XZS_Visibled(bool) { RecordPlaceholderCall("cvBaseMainViewLayer::Set_XZS_Visibled"); }

void cvBaseMainViewLayer::CheckActivityTip(long) { RecordPlaceholderCall("cvBaseMainViewLayer::CheckActivityTip"); }

void cvBaseMainViewLayer::IsStoreChouKaFree(long) { RecordPlaceholderCall("cvBaseMainViewLayer::IsStoreChouKaFree"); }

void cvBaseMainViewLayer::SetShlinggeTipsTag(bool) { RecordPlaceholderCall("cvBaseMainViewLayer::SetShlinggeTipsTag"); }

void cvBaseMainViewLayer::SetStoreTipsTag(bool) { RecordPlaceholderCall("cvBaseMainViewLayer::SetStoreTipsTag"); }

void cvBaseMainViewLayer::CheckTaksIsComplete() { RecordPlaceholderCall("cvBaseMainViewLayer::CheckTaksIsComplete"); }
