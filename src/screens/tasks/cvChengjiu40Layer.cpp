#include "screens/tasks/cvChengjiu40Layer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvChengjiu40Layer", cvChengjiu40LayerLoader)

cvChengjiu40Layer* cvChengjiu40Layer::create() { return createScreen<cvChengjiu40Layer>(); }

void cvChengjiu40Layer::UpdataUi() { RecordPlaceholderCall("cvChengjiu40Layer::UpdataUi"); }
