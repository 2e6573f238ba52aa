#pragma once
// What the test server knows and how it answers: the accounts registered
// since it started (in memory only), their roles, and one answer list per
// request. It speaks the login server's and the game server's part of the
// road alike, so one listener or two may feed it. Everything here runs on
// the server's thread.
#include <google/protobuf/message.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ServerTables.h"

namespace cl {
class CltBattleQue;
class CltPet;
class CltStarChapter;
}  // namespace cl

namespace testserver {

// The result codes the server answers with (the RET_ keys of the client's
// result-text table).
enum ResultCode : uint32_t {
    kResultOk = 0,
    kResultNoLogin = 10,                 // RET_NO_LOGIN: no account logged in on this connection
    kResultBadParameter = 202,           // RET_COM_PARAM: the body does not parse, or names nothing
    kResultLoginVersion = 1003,          // RET_LOGIN_VERSION: role login with another version
    kResultNoRole = 1012,                // RET_LOGIN_NOT_EXIST: the account has no (such) role
    kResultUnknownAccount = 1026,        // RET_LOGIN_NAME_NOT_EXIST
    kResultWrongPassword = 1027,         // RET_LOGIN_PW_ERROR
    kResultRoleExists = 1101,            // RET_CREATE_ROLE_EXISTED: one role per account
    kResultRoleNameTaken = 1102,         // RET_CREATE_ROLE_NAME_EXISTED
    kResultRoleNameInvalid = 1103,       // RET_CREATE_ROLE_NAME_ERR: empty or longer than 16 bytes
    kResultPetError = 1200,              // RET_PET_ERROR: the role has its first pet already
    kResultProductNotExist = 1501,       // RET_PRODUCT_NOT_EXIST
    kResultProductLimit = 1505,          // RET_PRODUCT_REACH_MAX_STACKS: beyond the product's limit
    kResultProductMoney = 1507,          // RET_PRODUCT_MONEY_NOT_ENOUGH
    kResultProductGold = 1508,           // RET_PRODUCT_GOLD_NOT_ENOUGH
    kResultLotteryNotExist = 1601,       // RET_LOTTERY_NOT_EXIST
    kResultLotteryMoney = 1603,          // RET_LOTTERY_MONEY_NOT_ENOUGH
    kResultLotteryGold = 1604,           // RET_LOTTERY_GOLD_NOT_ENOUGH
    kResultAccountNameInvalid = 2300,    // RET_REGISTER_NAME_ILLEGAL: empty account or password
    kResultAccountNameTaken = 2301,      // RET_REGISTER_NAME_ALREADY_EXIST
};

// A new role's second currency, so that it can buy in the shop.
constexpr uint32_t kStartingMoney = 10000;

// Who is on one connection: the account logged in there (by login or by
// role login) and the role that entered the game. 0 for none.
struct Session {
    uint32_t accountId = 0;
    uint32_t roleId = 0;
};

// One message to send: its id and the message.
struct Answer {
    int msgCmd = 0;
    std::unique_ptr<google::protobuf::Message> message;
};

// What a request brought: the messages to send in order, and a remark for
// the log when the request was refused for its form.
struct Reply {
    std::vector<Answer> answers;
    std::string remark;
};

class ServerWorld {
public:
    // `guideBattle`: the first role list of an account without a role
    // answers RET_LOGIN_NOT_EXIST (the new-player guide battle); otherwise
    // an empty list with result 0 (straight to role creation).
    // `starterTeam`: further pets of a new role, battle-ready (TestServerOptions).
    ServerWorld(const ServerTables& tables, bool guideBattle, std::vector<int> starterTeam = {});

    // Answers one request received on the connection of `session`, which
    // it may change. A null body counts as empty.
    Reply Handle(Session& session, int msgCmd, const uint8_t* body, int length);

private:
    struct Pet {
        uint32_t id = 0;
        int sysId = 0;
        int level = 1;
        int health = 0;
        uint32_t formationPlace = 0;  // PET_ATTR_WZ: above 0 in the line-up
        std::vector<int> skills;
        std::vector<int> ultimates;  // sent as the inborn skills
        bool trained = false;        // fights with the training numbers
    };
    struct Role {
        uint32_t id = 0;
        uint32_t accountId = 0;
        std::string name;
        uint32_t sex = 0;
        uint32_t img = 0;
        uint32_t level = 1;
        uint32_t exp = 0;
        uint32_t expMax = 0;
        uint32_t life = 0;
        uint32_t gold = 0;
        uint32_t firstEnter = 0;  // RA_FIRST: 0 until the first pet is born
        std::vector<Pet> pets;
        std::map<int, uint32_t> chapterStars;  // open stages and their stars
        std::map<int, uint32_t> taskStates;    // task id -> TASK_TYPE_STATE
        uint32_t money = 0;                    // RA_MONEY: the second currency
        struct Lottery {
            uint32_t lastTime = 0;   // server seconds of the last free draw
            uint32_t freeCount = 0;  // free draws used
        };
        std::map<int, Lottery> lotteries;        // draw kind -> its record
        std::map<int, uint32_t> bought;          // product id -> count bought
        std::map<int, std::pair<uint32_t, uint32_t>> goods;  // goods id -> (stack id, count)
        int battleChapter = 0;                 // the stage or raid battle granted last (0 none)
        uint32_t medal = 0;                    // RA_MEDAL: the arena honour
        uint32_t point = 0;                    // RA_POINT: the arena points
        uint32_t challenges = 0;               // RA_CHALLENGE: arena challenges used
        uint32_t arenaRefreshTick = 0;         // RA_ARENA_REFRESH_TICK: start of the cooldown
        uint32_t arenaWins = 0;                // turns the match list after each win
        uint32_t arenaOpponent = 0;            // the role challenged last, 0 none
        uint32_t arenaKey = 0;                 // rand_key of that challenge
        std::vector<uint32_t> robbed;          // grain carts beaten
        std::map<int, uint32_t> starStates;    // star chapter -> STAR_CHAPTER_STATE_TYPE, once asked
        std::map<int, uint32_t> starGlory;     // star chapter -> glory condition drawn for it
        uint32_t starResets = 0;               // resets of the star sky
        int starFight = 0;                     // the star chapter granted last (0 none)
    };
    struct Account {
        uint32_t id = 0;
        std::string name;
        std::string passwordForm;  // as the client sent it: the MD5 form
        uint32_t loginKey = 0;     // ran_key of the last login; 0 before any
        bool guideOffered = false;
        std::vector<uint32_t> roles;
    };

    Reply Register(const uint8_t* body, int length);
    Reply Login(Session& session, const uint8_t* body, int length);
    Reply RoleList(Session& session, const uint8_t* body, int length);
    Reply CreateRole(Session& session, const uint8_t* body, int length);
    Reply RoleLogin(Session& session, const uint8_t* body, int length);
    Reply PetRequest(Session& session, const uint8_t* body, int length);
    Reply PetBirth(Role& role, uint32_t choice, uint32_t index);
    Reply Generic(int msgCmd, const uint8_t* body, int length);
    Reply Lottery(Session& session, const uint8_t* body, int length);
    Reply Mall(Session& session, int msgCmd, const uint8_t* body, int length);
    // Takes `cost` of the currency (0 money, else gold); false when short.
    static bool Pay(Role& role, int currency, uint32_t cost);
    void AddLotteryUpdate(const Role& role, Reply& reply) const;
    // The battle requests (1061): a stage battle, its report with the loot
    // and the next chapter, and formation changes; the arena's and the
    // raid's kinds (ServerWorldArena.cpp); other kinds are accepted.
    Reply Battle(Session& session, const uint8_t* body, int length);
    // The arena's match list, challenge and report; the raid's attack.
    Reply ArenaMatch(Role& role);
    Reply ArenaChallenge(Role& role, uint32_t rival);
    Reply ArenaReport(Role& role, uint32_t key, uint32_t won);
    Reply RaidAttack(Role& role, uint32_t target, uint32_t alone);
    // The arena's paid cooldown refresh (1032 kind 4); other kinds are accepted.
    Reply AttrModify(Session& session, const uint8_t* body, int length);
    // The raid's report was won: the cart joins the robbed list (1067).
    void AddRobbery(Role& role, int target, Reply& reply) const;
    // The star-sky kinds of 1061 (ServerWorldStarSky.cpp): the state (the
    // constellation of the day, its chapters, each with a weak boss and a
    // glory condition), a fight, its report with the chapter's star coins
    // and rewards, and its glory coins and rewards when the reported
    // statistic meets the condition, a reset and the condition refresh.
    Reply StarSky(Role& role, const cl::CltBattleQue& que);
    // The glory condition of a star chapter of the role.
    uint32_t GloryConditionOf(const Role& role, int chapter) const;
    // Whether a battle statistic meets a glory condition.
    static bool MeetsGloryCondition(const GloryConditionTable_s& condition, int statistic);
    // The star chapters of today's constellation, or, when it has none, of
    // the first constellation that has some.
    std::vector<int> StarChaptersOfToday() const;
    void FillStarChapter(Role& role, int chapter, cl::CltStarChapter& message);
    Pet NewPet(const PetTable_s& record, bool trained);

    const BirthTable_s* FindBirth(uint32_t choice) const;
    Account* FindAccount(uint32_t id);
    Role* FindRole(uint32_t id);
    void SendRoleState(const Role& role, Reply& reply) const;
    static void FillPet(const Role& role, const Pet& pet, cl::CltPet& message);
    uint32_t NextLoginKey();

    const ServerTables& tables_;
    bool guideBattle_;
    std::vector<int> starterTeam_;
    std::map<std::string, Account> accounts_;  // by account name
    std::map<uint32_t, std::string> accountNames_;  // id -> account name
    std::map<uint32_t, Role> roles_;
    uint32_t nextAccountId_ = 10001;
    uint32_t nextRoleId_ = 20001;
    uint32_t nextPetId_ = 30001;
    uint32_t nextGoodsId_ = 50001;
    size_t nextDrawnPet_ = 0;  // draws hand the pet table's pets out in turn
    std::mt19937 random_;
};

}  // namespace testserver
