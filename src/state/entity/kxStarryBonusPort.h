#pragma once
// What the reward of a star-sky battle asks of the star-sky screens above the
// player's records: the chapter last shown on the star chapter screen, the
// defeat screen and the victory screen. The star-sky screens register the
// answers; without them there is no chapter (0) and nothing is shown.
#include <vector>

// One reward of a row: kind 0 pet, 1 goods, 2 equipment, and its table id.
struct kxStarryReward {
    int kind = 0;
    int id = 0;
};

// What the victory screen shows: the star coins, whether the glory goal was
// met (two rows, the normal and the glory one) or not (one row).
struct kxStarryVictory {
    bool glory = false;
    int coins = 0;
    std::vector<kxStarryReward> normalRow;
    std::vector<kxStarryReward> gloryRow;
};

class kxStarryBonusPort {
public:
    virtual ~kxStarryBonusPort() = default;
    // The star chapter whose battle result this is.
    virtual int StarChapterFought() = 0;
    // The draw/defeat screen, without numbers.
    virtual void ShowDefeat() = 0;
    // The victory screen filled and its closing timer started; false when
    // the screen could not be opened.
    virtual bool ShowVictory(const kxStarryVictory& victory) = 0;

    // Not owned; null removes it.
    static void Register(kxStarryBonusPort* port);
    static kxStarryBonusPort* Get();
};
