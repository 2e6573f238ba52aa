/*
 * Creates autoreleased records; whoever keeps one must hold a reference.
 */
#include "state/entity/InstDataTable.h"

InstDataTable* InstDataTable::create(int chapterId, int stars) {
    InstDataTable* record = new InstDataTable(chapterId, stars);
    record->autorelease();
    return record;
}
