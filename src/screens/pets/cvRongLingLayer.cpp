#include "screens/pets/cvRongLingLayer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvRongLingLayer", cvRongLingLayerLoader)

cvRongLingLayer* cvRongLingLayer::create() { return createScreen<cvRongLingLayer>(); }

void cvRongLingLayer::UpdateMyMoney() { RecordPlaceholderCall("cvRongLingLayer::UpdateMyMoney"); }

void cvRongLingLayer::ShowAni() { RecordPlaceholderCall("cvRongLingLayer::ShowAni"); }
