/*
 * Keeps one process-wide port pointer without owning it; a later Register replaces it.
 */
#include "screens/pets/cvFusionComparisonPort.h"

namespace {
cvFusionComparisonPort* gPort = nullptr;
}

void cvFusionComparisonPort::Register(cvFusionComparisonPort* port) { gPort = port; }

cvFusionComparisonPort* cvFusionComparisonPort::Get() { return gPort; }
