/*
 * Splits the table's list texts into integers and reads rewards or single numbers from them.
 * `Pieces` does the splitting for the other methods, which check an entry's length before they
 * index it.
 */
#include "screens/tasks/cvTaskTexts.h"

#include "base/table/StringParsing.h"

std::vector<std::vector<int>> cvTaskTexts::Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    SplitString(text, ';', &pieces);
    // Only one closing empty piece is dropped; an empty piece in the middle stays as an entry
    // without numbers.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    std::vector<std::vector<int>> out;
    out.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        std::vector<int> numbers;
        if (!piece.empty()) StringToIntVec(piece, ',', numbers);
        out.push_back(std::move(numbers));
    }
    return out;
}

std::vector<cvTaskReward> cvTaskTexts::Rewards(const std::string& bonus) {
    std::vector<cvTaskReward> out;
    for (const std::vector<int>& entry : Pieces(bonus)) {
        // "1,2,50;3,7;4,9,1" gives only the first reward, since the short second entry ends the
        // reading.
        if (entry.size() < 3) break;
        cvTaskReward reward;
        reward.kind = entry[0];
        reward.id = entry[1];
        reward.count = entry[2];
        out.push_back(reward);
    }
    return out;
}

bool cvTaskTexts::LastRewardCount(const std::string& bonus, int& count) {
    const std::vector<cvTaskReward> rewards = Rewards(bonus);
    if (rewards.empty()) return false;
    count = rewards.back().count;
    return true;
}

bool cvTaskTexts::NumberOfLastPiece(const std::string& text, std::size_t index, int& out) {
    const std::vector<std::vector<int>> pieces = Pieces(text);
    if (pieces.empty() || pieces.back().size() <= index) return false;
    out = pieces.back()[index];
    return true;
}
