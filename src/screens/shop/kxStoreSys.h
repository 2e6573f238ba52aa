#pragma once
// The shop list the shop screen pages through: one StoreInfo per product of
// type 0 of the product table, in ascending product id.
namespace eng {
class Array;
}

class kxStoreSys {
public:
    // Builds the list anew from the product table (every record, so gaps in
    // the ids lose nothing) and keeps it in mStoreList.
    static void initStoreList();
    // Drops the list (shut-down and test reset).
    static void Clear();

    // The entries (StoreInfo), retained; null before the first build.
    static eng::Array* mStoreList;
};
