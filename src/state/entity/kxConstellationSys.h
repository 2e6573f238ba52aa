#pragma once
// The list of the star sky's constellations, built from the constellation
// table.
namespace eng {
class Array;
}

class kxConstellationSys {
public:
    // The ConstellationInfo records in id order (retained; null before the
    // first build).
    static eng::Array* mConstellationList;

    // A new list from every record of the constellation table, in id order.
    // Ids need not be contiguous: each record of the table is kept.
    static void initConstellationList();
};
