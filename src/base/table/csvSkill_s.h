#pragma once
// One row of the CSV skill table: 37 cells. Cells the core gives no meaning to
// keep their cell number as their name; the battle code reads them.
#include <string>
#include <vector>

struct csvSkill_s {
    int id = 0;                       // 0: the key
    std::string name;                 // 1
    std::string desc;                 // 2
    std::vector<std::string> cell3;   // 3
    int active = 0;                   // 4: 1 marks an active skill
    int cell5 = 0;                    // 5
    std::vector<int> cell6;           // 6
    int cell7 = 0;                    // 7
    int cell8 = 0;                    // 8
    int cell9 = 0;                    // 9
    int cell10 = 0;                   // 10
    int cell11 = 0;                   // 11
    int cell12 = 0;                   // 12
    std::vector<int> cell13;          // 13
    int cell14 = 0;                   // 14
    int nextId = 0;                   // 15: the next level's row, 0 for none
    int level = 0;                    // 16
    std::string cell17;               // 17
    std::vector<int> cell18;          // 18
    int cell19 = 0;                   // 19
    int coolTime = 0;                 // 20: milliseconds
    int costMana = 0;                 // 21
    int cell22 = 0;                   // 22
    int cell23 = 0;                   // 23
    std::vector<int> cell24;          // 24
    int cell25 = 0;                   // 25
    int cell26 = 0;                   // 26
    int cell27 = 0;                   // 27
    int cell28 = 0;                   // 28
    std::vector<int> cell29;          // 29
    int cell30 = 0;                   // 30
    std::vector<int> cell31;          // 31
    int cell32 = 0;                   // 32
    std::vector<int> cell33;          // 33
    int cell34 = 0;                   // 34
    int cell35 = 0;                   // 35
    int cell36 = 0;                   // 36

    static constexpr size_t kCellCount = 37;
};
