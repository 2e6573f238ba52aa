#pragma once
// The list texts of the task table as the task and activity screens read
// them: entries separated by ';' (the empty piece after a closing ';' is not
// an entry), each a list of integers separated by ','. A number read at a
// fixed place of an entry is only read when the entry is long enough.
#include <cstddef>
#include <string>
#include <vector>

// One entry of a reward text.
struct cvTaskReward {
    int kind = 0;   // 1 currency (the id picks the icon), 2 pet, 3 goods, 4 equipment
    int id = 0;     // the pet, goods or equipment table id, or the currency
    int count = 0;
};

class cvTaskTexts {
public:
    // The entries of a list text, each as its integers; none for "".
    static std::vector<std::vector<int>> Pieces(const std::string& text);
    // The rewards of a reward text in order, up to the first entry with fewer
    // than three numbers (that one and those after it are not read).
    static std::vector<cvTaskReward> Rewards(const std::string& bonus);
    // The count of the last reward; false when the text has none.
    static bool LastRewardCount(const std::string& bonus, int& count);
    // Number `index` (from 0) of the last entry; false, leaving `out`, when
    // the text has no entry or its last entry is too short.
    static bool NumberOfLastPiece(const std::string& text, std::size_t index, int& out);
};
