/*
 * Turns the cells of one line into a skill row and stores it under its id. The readers share a
 * cursor that moves one cell per call, so the order of the assignments is the column order of the
 * file: adding, dropping or swapping one shifts the meaning of those after it.
 */
#include "base/table/kxCsvSkill.h"

#include <memory>

bool kxCsvSkill::SetData(std::vector<std::string>& cells) {
    if (cells.size() < kCellCount) return false;
    auto r = std::make_unique<csvSkill_s>();
    // The cursor still stands at 37 after an earlier row; without the reset every cell would read
    // as empty.
    mCursor = 0;
    r->id = NextInt(cells);
    r->name = NextString(cells);
    r->desc = NextString(cells);
    r->cell3 = NextStringList(cells);
    r->active = NextInt(cells);
    r->cell5 = NextInt(cells);
    r->cell6 = NextIntList(cells);
    r->cell7 = NextInt(cells);
    r->cell8 = NextInt(cells);
    r->cell9 = NextInt(cells);
    r->cell10 = NextInt(cells);
    r->cell11 = NextInt(cells);
    r->cell12 = NextInt(cells);
    r->cell13 = NextIntList(cells);
    r->cell14 = NextInt(cells);
    r->nextId = NextInt(cells);
    r->level = NextInt(cells);
    r->cell17 = NextString(cells);
    r->cell18 = NextIntList(cells);
    r->cell19 = NextInt(cells);
    r->coolTime = NextInt(cells);
    r->costMana = NextInt(cells);
    r->cell22 = NextInt(cells);
    r->cell23 = NextInt(cells);
    r->cell24 = NextIntList(cells);
    r->cell25 = NextInt(cells);
    r->cell26 = NextInt(cells);
    r->cell27 = NextInt(cells);
    r->cell28 = NextInt(cells);
    r->cell29 = NextIntList(cells);
    r->cell30 = NextInt(cells);
    r->cell31 = NextIntList(cells);
    r->cell32 = NextInt(cells);
    r->cell33 = NextIntList(cells);
    r->cell34 = NextInt(cells);
    r->cell35 = NextInt(cells);
    r->cell36 = NextInt(cells);
    // Taken from the cells, as the row pointer is given away in the next call.
    int id = StringToInt(cells[0]);
    return Insert(id, std::move(r));
}
