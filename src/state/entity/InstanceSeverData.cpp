/*
 * Keeps one shared dictionary from chapter id to progress record, created on first use. SetData
 * merges updates into it and GetInstDataById reads them back. After DeleteInst, the next GetInst
 * starts empty.
 */
#include "state/entity/InstanceSeverData.h"

#include "engine/Dictionary.h"
#include "protos/CltInstance.pb.h"
#include "state/entity/InstDataTable.h"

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

// The retain keeps the dictionary alive until the destructor releases it.
InstanceSeverData::InstanceSeverData() : m_data(eng::Dictionary::create()) { m_data->retain(); }

InstanceSeverData::~InstanceSeverData() { eng::releaseAndClear(m_data); }

void InstanceSeverData::SetData(const cl::CltChapterUpdate& update) {
    for (const cl::ChapterData& data : update.data()) {
        int chapter = static_cast<int>(data.chapter_id());
        // Chapters absent from the update keep their earlier records.
        m_data->setObject(InstDataTable::create(chapter, static_cast<int>(data.stars())), chapter);
    }
}

InstDataTable* InstanceSeverData::GetInstDataById(int chapterId) const {
    // The cast is unchecked and relies on SetData storing InstDataTable objects.
    return static_cast<InstDataTable*>(m_data->objectForKey(static_cast<long long>(chapterId)));
}
