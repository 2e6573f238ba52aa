#pragma once
// The small helper's entries: one SmallHelperInfo per record of the FAQ
// table, in id order. All static.
namespace eng {
class Array;
}

class kxSmallHelperSys {
public:
    // A new list from the FAQ table, every record in id order (ids may have
    // gaps); the previous list is let go.
    static void initSmallHelperList();

    // The list (held by the system), or null before the first initSmallHelperList.
    static eng::Array* mSmallHelperList;
};
