#include "screens/spirit/cvFusionRecordPort.h"

namespace {
cvFusionRecordPort* g_port = nullptr;
}

void cvFusionRecordPort::Register(cvFusionRecordPort* port) { g_port = port; }

cvFusionRecordPort* cvFusionRecordPort::Get() { return g_port; }
