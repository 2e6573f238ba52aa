#include "screens/tasks/cvTask40Layer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvTask40Layer", cvTask40LayerLoader)

cvTask40Layer* cvTask40Layer::create() { return createScreen<cvTask40Layer>(); }

void cvTask40Layer::UpdataUI() { RecordPlaceholderCall("cvTask40Layer::UpdataUI"); }
