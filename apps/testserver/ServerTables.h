#pragma once
// The data tables the test server hands its answers out from, read from a
// data folder ("data/xml/" + table + ".xml", as the game reads them) with
// the game's own record readers. Each server keeps its own copy, so a server
// started inside a client's process neither shares nor disturbs the client's
// tables. Filled once before the server starts; read-only afterwards, so any
// thread may read it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/table/BirthTable_s.h"
#include "core/table/GloryConditionTable_s.h"
#include "core/table/LevelTable_s.h"
#include "core/table/LotteryTable_s.h"
#include "core/table/PetTable_s.h"
#include "core/table/ProductTable_s.h"
#include "core/table/SkillTable_s.h"
#include "core/table/StarChapterTable_s.h"
#include "core/table/TasklistTable_s.h"
#include "core/table/ZoneMapTable_s.h"

namespace testserver {

// Where the server's log lines go, one line per call. Server thread, or the
// thread that starts the server.
using LogSink = std::function<void(const std::string& line)>;

struct ServerTables {
    std::map<int, BirthTable_s> birth;      // starting choices: the first pet and gold
    std::map<int, PetTable_s> pets;         // the starting pet's fixed data
    std::map<int, SkillTable_s> skills;     // the starting pet's skills
    std::map<int, LevelTable_s> levels;     // a new role's experience and stamina
    std::map<int, ZoneMapTable_s> chapters; // the first stage a new role may fight
    std::map<int, TasklistTable_s> tasks;   // a new role's tasks
    std::map<int, LotteryTable_s> lotteries; // the card draws: price, free draws, cards per draw
    std::map<int, ProductTable_s> products;  // the shop: price, currency, limit, goods sold
    std::map<int, StarChapterTable_s> starChapters;  // the star chapters and their rewards
    std::map<int, GloryConditionTable_s> gloryConditions;  // the star chapters' glory goals
    uint32_t version = 0;                   // version_no of config.xml, announced at login

    // Reads the tables of `dataFolder`. A table whose file is missing or
    // malformed is logged and left empty, as is a record that lacks a field
    // (with the records after it). False, with the reason in `error`, only
    // when the folder has no "data/xml/" at all. Calling thread.
    bool Load(const std::string& dataFolder, const LogSink& log, std::string& error);
};

}  // namespace testserver
