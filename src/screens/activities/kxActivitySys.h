#pragma once
// The activity list: one ActivityInfo per record of the activity table, in
// id order. All static.
namespace eng {
class Array;
}

class kxActivitySys {
public:
    // A new list from the activity table, every record in id order (ids may
    // have gaps); the previous list is let go (a screen showing it keeps its
    // own reference).
    static void initActivityList();

    // The list (held by the system), or null before the first initActivityList.
    static eng::Array* mActivityList;
};
