#pragma once
// The first-generation ranking facade: a list of six made-up ranking records.
// Nothing in the game fills or reads it; the ranking popup reads the
// player's rank cache. Main thread only.
namespace eng {
class Array;
}

class kxRankSys {
public:
    static constexpr int kRecords = 6;
    static constexpr const char* kNamePrefix = "Ply";

    // Creates the list (once) and fills it anew: for i from 0 to 5, rank id
    // i, the name "Ply" + i, rank number 6 - i, grade 30 - i, growing rate
    // 6 - i and glory score 9999 - 100 i.
    static void initRankList();
    // The list, or null before initRankList; kept for the whole run.
    static eng::Array* mRankList;
};
