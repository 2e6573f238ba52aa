#include "screens/bag/cvBag40Layer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvBag40Layer", cvBag40LayerLoader)

cvBag40Layer* cvBag40Layer::create() { return createScreen<cvBag40Layer>(); }

void cvBag40Layer::UpdataItemAfterUse() { RecordPlaceholderCall("cvBag40Layer::UpdataItemAfterUse"); }

void cvBag40Layer::UpdataCangku() { RecordPlaceholderCall("cvBag40Layer::UpdataCangku"); }

void cvBag40Layer::ShowHechengResult() { RecordPlaceholderCall("cvBag40Layer::ShowHechengResult"); }

void cvBag40Layer::SetCommontips(int, bool) { RecordPlaceholderCall("cvBag40Layer::SetCommontips"); }

void cvBag40Layer::GetHechengRS(int kind, int id) {
    mHechengKind = kind;
    mHechengId = id;
}
