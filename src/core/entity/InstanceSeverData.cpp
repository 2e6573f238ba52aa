/*
 * Holds the one progress store, built on the first request; after DeleteInst the next GetInst
 * builds a fresh one, so earlier pointers must be dropped.
 */
#include "core/entity/InstanceSeverData.h"

namespace {
InstanceSeverData* g_instance = nullptr;
}

InstanceSeverData* InstanceSeverData::GetInst() {
    if (!g_instance) g_instance = new InstanceSeverData;
    return g_instance;
}

void InstanceSeverData::DeleteInst() {
    delete g_instance;
    g_instance = nullptr;
}

bool InstanceSeverData::HasInst() { return g_instance != nullptr; }
