#pragma once
// The player's chapter progress as the server reports it: one record of the
// stars won per chapter that is open. A chapter without a record is locked.
namespace cl {
class CltChapterUpdate;
}
namespace eng {
class Dictionary;
}
class InstDataTable;

class InstanceSeverData {
public:
    static InstanceSeverData* GetInst();
    // Deletes the store and clears its pointer.
    static void DeleteInst();
    static bool HasInst();

    // Message 1060: each entry's stars are stored under its chapter id,
    // replacing an earlier record.
    void SetData(const cl::CltChapterUpdate& update);
    // Chapter id to InstDataTable, in the order the chapters first came.
    eng::Dictionary* GetInstData() const { return m_data; }
    // The record of a chapter, or null.
    InstDataTable* GetInstDataById(int chapterId) const;

private:
    InstanceSeverData();
    ~InstanceSeverData();

    eng::Dictionary* m_data;
};
