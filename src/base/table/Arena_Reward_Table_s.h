#pragma once
// The reward for a range of arena ranks. Table "arena_reward", file "data/xml/arena_reward.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct Arena_Reward_Table_s {
    int id = 0;          // reward id
    int min = 0;         // best rank of the range
    int max = 0;         // worst rank of the range
    std::string reward;  // reward list

    // The fields in the order they are read from the file.
    static const XmlFieldList<Arena_Reward_Table_s>& Fields();
};
