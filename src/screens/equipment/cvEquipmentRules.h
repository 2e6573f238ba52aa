#pragma once
// The equipment rules the information popup, the level-up screen and the
// inlay show: the level index of a grade and class, an attribute's value at a
// level index from its table entry, the money one level-up costs (the server
// decides the real result; these only predict it), and the soul-jade sockets.
#include <string>
#include <vector>

class cvEquipItem;
struct EquipmentTable_s;

class cvEquipmentRules {
public:
    // One entry of the table's base_attr_val: attribute, minimum, maximum, exponent.
    struct Growth {
        int attribute = 0;
        int minimum = 0;
        int maximum = 0;
        int exponent = 0;
    };

    // (grade - 1) x 10 + class.
    static int LevelIndex(int grade, int klass);
    // ceil(minimum + (maximum - minimum) x pow(L / 99, exponent / 1000)),
    // with L / 99, the span and the exponent in single precision and the rest
    // in double; a result beyond the int range is held at its end.
    static int ValueAt(const Growth& growth, int levelIndex);
    // int(39900 x pow((L - 1) / 99, 2.5) + 100), (L - 1) / 99 in single
    // precision; a level index below 1 costs what level 1 costs.
    static int LevelUpCost(int levelIndex);
    // The entries of a base_attr_val text ("a,min,max,k;..."); entries of
    // fewer than four numbers are skipped.
    static std::vector<Growth> Growths(const std::string& baseAttrVal);
    // The job numbers of a require_pet_job text, separated by ';' or ','.
    static std::vector<int> Jobs(const std::string& requirePetJob);

    static constexpr int kSockets = 5;
    // How many sockets are open: the table's colour (0 without a record).
    static int OpenSockets(const cvEquipItem* equipment);
    // The goods id of the jade in socket i (0 to 4); 0 for an empty socket or
    // a socket the equipment message did not list.
    static int JadeAt(const cvEquipItem* equipment, int socket);
};
