#pragma once
// Fight points: the numbered positions of the battle map. 1 to 9 are the own
// side's three-by-three grid, the same numbers as the formation positions of
// the pets (1 to 3 front row, 4 to 6 middle, 7 to 9 back); the enemy side
// stands on 21 to 29. A battle actor's id is its fight point.
namespace ai {

class FightPoint {
public:
    static constexpr int kOwnFirst = 1;
    static constexpr int kOwnLast = 9;
    static constexpr int kEnemyFirst = 21;
    static constexpr int kEnemyLast = 29;

    // Whether the fight point (or formation position) is one of the own side's.
    static constexpr bool IsOwnSide(int index) { return index >= kOwnFirst && index <= kOwnLast; }
    // Whether the fight point is one of the enemy side's.
    static constexpr bool IsEnemySide(int index) { return index >= kEnemyFirst && index <= kEnemyLast; }
};

}  // namespace ai
