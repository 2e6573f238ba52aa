#include "battle/maps/cvCardLayoutData.h"

#include "core/utils/PlaceholderCalls.h"

namespace {
cvCardLayoutData* g_data = nullptr;
}

cvCardLayoutData* cvCardLayoutData::GetIns() {
    if (!g_data) g_data = new cvCardLayoutData;
    return g_data;
}

void cvCardLayoutData::DestroyIns() {
    delete g_data;
    g_data = nullptr;
}

bool cvCardLayoutData::HasIns() { return g_data != nullptr; }

void cvCardLayoutData::SetChangePet(bool, int) { RecordPlaceholderCall("cvCardLayoutData::SetChangePet"); }
