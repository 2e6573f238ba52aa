/*
 * Answers a game client's requests for a test server and keeps the accounts, roles and pets in
 * maps of one world object. Handle picks a handler by command number; the handler parses the
 * protobuf body, changes the world and adds its messages to a Reply, mostly ending with a result.
 * A client registers, logs in for a random key, lists or creates its role, then presents that key
 * in RoleLogin, which stores the role id that later game requests are looked up by. Id counters
 * and the pet draw position are shared across players. The handlers here take no lock, so calls
 * must not overlap.
 */
#include "ServerWorld.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <ctime>
#include <utility>
#include <iterator>

#include "ServerReplies.h"
#include "network/MessageNames.h"
#include "network/PacketId.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltInstance.pb.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"

namespace testserver {

namespace {

// The client sends a role name only up to this many bytes.
constexpr size_t kMaxRoleName = 16;
// Capacities of a new role, and its stamina and experience when the level
// table has no row for level 1.
constexpr uint32_t kGoodsMax = 100;
constexpr uint32_t kEquipmentMax = 100;
constexpr uint32_t kPetMax = 50;
constexpr uint32_t kDefaultLife = 100;
constexpr uint32_t kDefaultExpMax = 100;
// PET_ATTR_WZ of the starting pet: placed in the line-up.
constexpr uint32_t kFirstFormationPlace = 1;
// The starter team's training: health, level, and the fighting numbers by
// PET_ATTR, and the ultimate every trained pet knows.
constexpr int kTrainedHealth = 1600;
constexpr int kTrainedLevel = 10;
// FillPet sends these after health, level and place, and only for trained pets; they are the same
// for each trained pet, whatever its table record says.
constexpr std::pair<cl::PET_ATTR, uint32_t> kTrainingNumbers[] = {
    {cl::PET_ATTR_WGQD, 140}, {cl::PET_ATTR_NGQD, 90}, {cl::PET_ATTR_WFHJ, 40}, {cl::PET_ATTR_NFKX, 30},
    {cl::PET_ATTR_WGBJ, 11},  {cl::PET_ATTR_NBZ, 12},  {cl::PET_ATTR_MZ, 95},   {cl::PET_ATTR_SB, 5},
};
constexpr int kStarterUltimate = 2008;

// One goods stack of a role: its stack id, goods id and count.
void addGoods(cl::CltGoodsUpdate& update, int goodsId, const std::pair<uint32_t, uint32_t>& stack) {
    // The count sent is the whole stack the role now holds, not the amount just gained, so callers
    // update the stack before calling this.
    cl::GoodsData* data = update.add_goods_data();
    data->set_id(stack.first);
    data->set_sys_id(static_cast<uint32_t>(goodsId));
    data->set_repeat_num(stack.second);
}

// The first formation place a job may stand on that no pet holds, 0 when none.
uint32_t firstFreePlace(int job, const std::vector<uint32_t>& taken) {
    // Places are tried in rising order, so the lowest free one wins. With 1 and 2 taken, a pet of
    // job 1 gets 3; with 3 taken as well it gets 0, although 4 to 9 may be free.
    for (uint32_t place = 1; place <= 9; ++place) {
        // Job 1 may stand on 1 to 3, job 2 on 4 to 9, job 3 on 4 to 6 and job 4 on 7 to 9. A job
        // outside 1 to 4 matches nothing and ends with 0.
        const bool allowed = (job == 1 && place <= 3) || (job == 2 && place >= 4) || (job == 3 && place >= 4 && place <= 6) ||
                             (job == 4 && place >= 7);
        if (allowed && std::find(taken.begin(), taken.end(), place) == taken.end()) return place;
    }
    return 0;
}

}  // namespace

// The generator is seeded from std::random_device rather than a constant, because NextLoginKey
// draws the login keys from it.
ServerWorld::ServerWorld(const ServerTables& tables, bool guideBattle, std::vector<int> starterTeam)
    : tables_(tables), guideBattle_(guideBattle), starterTeam_(std::move(starterTeam)), random_(std::random_device{}()) {}

// Routes one request by its command number. The session carries the account and role between
// calls; Register and Generic do not get it, because they work without a login.
Reply ServerWorld::Handle(Session& session, int msgCmd, const uint8_t* body, int length) {
    static const uint8_t kEmpty = 0;
    // A missing body or a negative length becomes an empty body with a valid pointer, so the
    // handlers can pass both on to the parser without checks of their own.
    if (body == nullptr || length < 0) {
        body = &kEmpty;
        length = 0;
    }
    switch (msgCmd) {
        case PACKET_ID_HEARTBEAT:
            return Reply{};  // the client expects no answer
        case PACKET_ID_REGISTER_QUE:
            return Register(body, length);
        case PACKET_ID_ASK_LOGIN_QUE:
            return Login(session, body, length);
        case PACKET_ID_GET_ROLE_QUE:
            return RoleList(session, body, length);
        case PACKET_ID_CREATE_ROLE:
            return CreateRole(session, body, length);
        case PACKET_ID_ROLE_LOGIN_QUE:
            return RoleLogin(session, body, length);
        case PACKET_ID_PET_QUE:
            return PetRequest(session, body, length);
        case PACKET_ID_LOTTERY_QUE:
            return Lottery(session, body, length);
        case PACKET_ID_MALL_QUE:
            // The command number goes along because Mall hands shop requests other than a purchase
            // on to Generic.
            return Mall(session, msgCmd, body, length);
        case PACKET_ID_BATTLE_QUE:
            return Battle(session, body, length);
        case PACKET_ID_ATTR_MODIFY_QUE:
            return AttrModify(session, body, length);
        default:
            return Generic(msgCmd, body, length);
    }
}

// Creates an account after checking that name and password are not empty and that the name is
// free. It does not log the client in: the session stays untouched and the login key is only set
// by Login.
Reply ServerWorld::Register(const uint8_t* body, int length) {
    Reply reply;
    cl::CltRegisterQue que;
    if (!parse(que, body, length, PACKET_ID_REGISTER_QUE, reply)) return reply;
    if (que.account().empty() || que.password().empty()) {
        addResult(reply, PACKET_ID_REGISTER_QUE, kResultAccountNameInvalid);
    } else if (accounts_.count(que.account()) != 0) {
        addResult(reply, PACKET_ID_REGISTER_QUE, kResultAccountNameTaken);
    } else {
        Account account;
        account.id = nextAccountId_++;
        account.name = que.account();
        account.passwordForm = que.password();
        // This index from id to name serves FindAccount, as the accounts are keyed by name. It
        // must be written before the next line, which moves the account away.
        accountNames_[account.id] = account.name;
        accounts_.emplace(account.name, std::move(account));
        addResult(reply, PACKET_ID_REGISTER_QUE, kResultOk);
    }
    return reply;
}

// Checks the password and gives the account a new login key. The password is compared exactly in
// the form the client sent at registration, so both requests must encode it the same way.
Reply ServerWorld::Login(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltAskLoginQue que;
    if (!parse(que, body, length, PACKET_ID_ASK_LOGIN_QUE, reply)) return reply;
    auto found = accounts_.find(que.account());
    if (found == accounts_.end()) return resultOnly(PACKET_ID_ASK_LOGIN_QUE, kResultUnknownAccount);
    Account& account = found->second;
    if (que.password() != account.passwordForm) {
        return resultOnly(PACKET_ID_ASK_LOGIN_QUE, kResultWrongPassword);
    }
    // Each login replaces the key, so a RoleLogin that still carries the key of an earlier login
    // no longer matches.
    account.loginKey = NextLoginKey();
    session.accountId = account.id;
    // A role chosen earlier on this session must not stay attached when the account changes;
    // RoleLogin sets the role again.
    session.roleId = 0;
    auto rep = std::make_unique<cl::CltAskLoginRep>();
    rep->set_clt_id(account.id);
    rep->set_clt_state(0);
    rep->set_svr_time(static_cast<uint32_t>(std::time(nullptr)));
    rep->set_ran_key(account.loginKey);
    rep->set_version(tables_.version);
    add(reply, PACKET_ID_ASK_LOGIN_REP, std::move(rep));
    addResult(reply, PACKET_ID_ASK_LOGIN_QUE, kResultOk);
    return reply;
}

// Lists the role ids of the logged-in account. The id in the request must match the account of the
// session, so a client cannot list another account's roles by naming its id.
Reply ServerWorld::RoleList(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltGetRoleQue que;
    if (!parse(que, body, length, PACKET_ID_GET_ROLE_QUE, reply)) return reply;
    Account* account = FindAccount(session.accountId);
    if (account == nullptr || que.clt_id() != account->id) {
        return resultOnly(PACKET_ID_GET_ROLE_QUE, kResultNoLogin);
    }
    auto rep = std::make_unique<cl::CltGetRoleRep>();
    for (uint32_t role : account->roles) rep->add_role_id_list(role);
    add(reply, PACKET_ID_GET_ROLE_REP, std::move(rep));
    uint32_t result = kResultOk;
    // The list message has already been added, so the client gets it with either result. With the
    // guide battle on and no role, the first request ends with kResultNoRole and a second one with
    // kResultOk.
    if (account->roles.empty() && guideBattle_ && !account->guideOffered) {
        // The new player's first visit plays the guide battle, whose end
        // opens role creation; later lists lead there directly.
        account->guideOffered = true;
        result = kResultNoRole;
    }
    addResult(reply, PACKET_ID_GET_ROLE_QUE, result);
    return reply;
}

// Makes the one role an account may have. The refusals come before the role id is taken and before
// the world is changed, so a refused request leaves no trace.
Reply ServerWorld::CreateRole(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltCreateRole que;
    if (!parse(que, body, length, PACKET_ID_CREATE_ROLE, reply)) return reply;
    Account* account = FindAccount(session.accountId);
    if (account == nullptr) return resultOnly(PACKET_ID_CREATE_ROLE, kResultNoLogin);
    // The size counts bytes, not characters: with UTF-8 characters of three bytes each, five fit
    // into the 16 bytes and six, at 18, are refused.
    if (que.name().empty() || que.name().size() > kMaxRoleName) {
        return resultOnly(PACKET_ID_CREATE_ROLE, kResultRoleNameInvalid);
    }
    if (!account->roles.empty()) return resultOnly(PACKET_ID_CREATE_ROLE, kResultRoleExists);
    // Role names are unique across all accounts. The roles are keyed by id, so finding a name
    // takes a walk through them.
    for (const auto& entry : roles_) {
        if (entry.second.name == que.name()) return resultOnly(PACKET_ID_CREATE_ROLE, kResultRoleNameTaken);
    }

    Role role;
    role.id = nextRoleId_++;
    role.accountId = account->id;
    role.name = que.name();
    role.sex = que.sex();
    role.img = que.img();
    role.money = kStartingMoney;
    auto level = tables_.levels.find(1);
    role.expMax = level != tables_.levels.end() ? static_cast<uint32_t>(level->second.exp_max) : kDefaultExpMax;
    role.life = level != tables_.levels.end() ? static_cast<uint32_t>(level->second.life) : kDefaultLife;
    // The first stage of a world in the chapter table is open (raid carts
    // belong to no world); tasks without a task before them are open, the
    // others not yet.
    for (const auto& chapter : tables_.chapters) {
        if (chapter.second.instance_id == 0) continue;
        // An entry in chapterStars is what marks a chapter as open; 0 stars means open but not yet
        // won. Battle refuses chapters without an entry, so a new role needs this one to begin.
        role.chapterStars[chapter.first] = 0;
        break;
    }
    // The arena's cooldown of a new role is long over.
    role.arenaRefreshTick = static_cast<uint32_t>(std::time(nullptr)) - 3600;
    for (const auto& entry : tables_.tasks) {
        role.taskStates[entry.first] =
            entry.second.pre_task_id == 0 ? cl::TASK_TYPE_STATE_HAD_OPEN : cl::TASK_TYPE_STATE_NOT_OPEN;
    }
    account->roles.push_back(role.id);

    auto rep = std::make_unique<cl::CltCreateRoleRep>();
    // The id is read for the answer before the next line moves the role into the map.
    rep->set_role_id(role.id);
    roles_.emplace(role.id, std::move(role));
    add(reply, PACKET_ID_CREATE_ROLE_REP, std::move(rep));
    addResult(reply, PACKET_ID_CREATE_ROLE, kResultOk);
    return reply;
}

// Ties a connection to a role and sends the role's full state. The session is changed only after
// the key, the version and the owner of the role have been checked, so a refused login leaves it
// as it was.
Reply ServerWorld::RoleLogin(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltRoleLoginQue que;
    if (!parse(que, body, length, PACKET_ID_ROLE_LOGIN_QUE, reply)) return reply;
    // A new connection: the account is known by the id and key of its login.
    Account* account = FindAccount(que.user_id());
    // A key of 0 stands for an account without a login. Without this test a request carrying 0
    // would match such an account.
    if (account == nullptr || account->loginKey == 0 || que.rand_id() != account->loginKey) {
        return resultOnly(PACKET_ID_ROLE_LOGIN_QUE, kResultNoLogin);
    }
    // The client got this version from Login and has to send the same one back.
    if (que.version() != tables_.version) return resultOnly(PACKET_ID_ROLE_LOGIN_QUE, kResultLoginVersion);
    Role* role = FindRole(que.role_id());
    if (role == nullptr || role->accountId != account->id) {
        return resultOnly(PACKET_ID_ROLE_LOGIN_QUE, kResultNoRole);
    }
    session.accountId = account->id;
    session.roleId = role->id;
    SendRoleState(*role, reply);
    addResult(reply, PACKET_ID_ROLE_LOGIN_QUE, kResultOk);
    return reply;
}

// The role's state after role login: the role, its pets, goods, equipment,
// tasks and open stages, in that order, before the result.
void ServerWorld::SendRoleState(const Role& role, Reply& reply) const {
    auto info = std::make_unique<cl::CltRoleInfo>();
    info->set_name(role.name);
    info->set_role_id(role.id);
    cl::CltAttrUpdate& attrs = *info->mutable_role_attr();
    addItem(attrs, cl::RA_LEVEL, role.level);
    addItem(attrs, cl::RA_EXP, role.exp);
    addItem(attrs, cl::RA_EXP_MAX, role.expMax);
    addItem(attrs, cl::RA_LIFE, role.life);
    // The same number is sent as current and as maximum stamina, so a role appears with full
    // stamina at each role login.
    addItem(attrs, cl::RA_LIFE_MAX, role.life);
    addItem(attrs, cl::RA_GOLD, role.gold);
    addItem(attrs, cl::RA_FIRST, role.firstEnter);
    addItem(attrs, cl::RA_GOODS_MAX, kGoodsMax);
    addItem(attrs, cl::RA_EQUIPMENT_MAX, kEquipmentMax);
    addItem(attrs, cl::RA_PET_MAX, kPetMax);
    addItem(attrs, cl::RA_SEX, role.sex);
    addItem(attrs, cl::RA_IMG, role.img);
    addItem(attrs, cl::RA_MONEY, role.money);
    addItem(attrs, cl::RA_MEDAL, role.medal);
    addItem(attrs, cl::RA_POINT, role.point);
    addItem(attrs, cl::RA_CHALLENGE, role.challenges);
    addItem(attrs, cl::RA_ARENA_REFRESH_TICK, role.arenaRefreshTick);
    add(reply, PACKET_ID_ROLE_INFO, std::move(info));

    for (const Pet& pet : role.pets) {
        auto message = std::make_unique<cl::CltPet>();
        FillPet(role, pet, *message);
        add(reply, PACKET_ID_PET, std::move(message));
    }
    // Every goods stack the role holds; the role holds no equipment (battle
    // loot is reported, not kept).
    auto goods = std::make_unique<cl::CltGoodsUpdate>();
    for (const auto& entry : role.goods) addGoods(*goods, entry.first, entry.second);
    add(reply, PACKET_ID_GOODS_UPDATE, std::move(goods));
    // The equipment message is sent empty rather than left out, which keeps the sequence of
    // messages the same for each role.
    add(reply, PACKET_ID_EQUIPMENT_UPDATE, std::make_unique<cl::CltEquipmentUpdate>());

    auto tasks = std::make_unique<cl::CltTaskUpdate>();
    for (const auto& entry : role.taskStates) {
        cl::CltTaskData* task = tasks->add_data();
        task->set_task_id(static_cast<uint32_t>(entry.first));
        task->set_count(0);
        task->set_state_flag(entry.second);
    }
    add(reply, PACKET_ID_TASK_UPDATE, std::move(tasks));

    auto chapters = std::make_unique<cl::CltChapterUpdate>();
    for (const auto& entry : role.chapterStars) {
        cl::ChapterData* chapter = chapters->add_data();
        chapter->set_chapter_id(static_cast<uint32_t>(entry.first));
        chapter->set_stars(entry.second);
        chapter->set_victory_times(0);
    }
    add(reply, PACKET_ID_CHAPTER_UPDATE, std::move(chapters));

    // Draw records and bought products follow the open stages, still ahead of the result that
    // RoleLogin adds.
    AddLotteryUpdate(role, reply);
    auto products = std::make_unique<cl::CltProductUpdate>();
    for (const auto& entry : role.bought) {
        cl::ProductData* product = products->add_product_data();
        product->set_sys_id(static_cast<uint32_t>(entry.first));
        product->set_buys(entry.second);
    }
    add(reply, PACKET_ID_PRODUCT_UPDATE, std::move(products));
}

// One record per draw kind of the lottery table: the role's own, or unused.
void ServerWorld::AddLotteryUpdate(const Role& role, Reply& reply) const {
    auto update = std::make_unique<cl::CltLotteryUpdate>();
    for (const auto& entry : tables_.lotteries) {
        cl::CltLotteryData* data = update->add_data();
        data->set_sys_id(static_cast<uint32_t>(entry.first));
        // A plain lookup is used because the role is const here; a draw kind the role never used
        // is reported with zeros and gets no record.
        auto own = role.lotteries.find(entry.first);
        data->set_last_draw_time_sec(own != role.lotteries.end() ? own->second.lastTime : 0);
        data->set_free_count(own != role.lotteries.end() ? own->second.freeCount : 0);
    }
    add(reply, PACKET_ID_LOTTERY_UPDATE, std::move(update));
}

// Takes the cost from money when the currency is 0 and from gold otherwise. Comparing first keeps
// the unsigned purse from wrapping below zero: 50 against a cost of 60 returns false and stays 50.
// A cost of 0 always succeeds.
bool ServerWorld::Pay(Role& role, int currency, uint32_t cost) {
    uint32_t& purse = currency == 0 ? role.money : role.gold;
    if (purse < cost) return false;
    purse -= cost;
    return true;
}

// A card draw: free when the kind has a cooldown that has passed and free
// draws left, else paid (ordinary draws with gold, special ones with money);
// the pets of the pet table are handed out in turn, draw_count of them.
Reply ServerWorld::Lottery(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltLotteryQue que;
    if (!parse(que, body, length, PACKET_ID_LOTTERY_QUE, reply)) return reply;
    // Held in a variable because the result helpers take the sub_cmd by address.
    const uint32_t subCmd = que.sub_cmd();
    Role* role = FindRole(session.roleId);
    if (role == nullptr) return resultOnly(PACKET_ID_LOTTERY_QUE, kResultNoLogin, &subCmd);
    auto row = tables_.lotteries.find(static_cast<int>(que.sys_id()));
    // An empty pet table is refused together with an unknown kind, since the draw below takes a
    // remainder by the table's size.
    if (row == tables_.lotteries.end() || tables_.pets.empty()) {
        return resultOnly(PACKET_ID_LOTTERY_QUE, kResultLotteryNotExist, &subCmd);
    }
    const LotteryTable_s& kind = row->second;
    Role::Lottery& record = role->lotteries[kind.id];
    const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
    // The cooldown is in minutes and lastTime in seconds. With a cooldown of 10 and a last free
    // draw at 1000, the next free one is possible from 1600 on, provided freeCount is still below
    // free_max. A paid draw changes neither number, so it does not delay the next free one.
    const bool free = kind.cooldown_time != 0 && record.freeCount < static_cast<uint32_t>(kind.free_max) &&
                      now >= record.lastTime + static_cast<uint32_t>(kind.cooldown_time) * 60u;
    const int currency = kind.type == 1 ? 1 : 0;
    if (free) {
        ++record.freeCount;
        record.lastTime = now;
    } else if (!Pay(*role, currency, static_cast<uint32_t>(kind.price > 0 ? kind.price : 0))) {
        return resultOnly(PACKET_ID_LOTTERY_QUE, currency == 0 ? kResultLotteryMoney : kResultLotteryGold, &subCmd);
    }

    auto pets = std::make_unique<cl::CltPetUpdate>();
    auto drawn = std::make_unique<cl::CltDrawPetRep>();
    const int count = kind.draw_count > 0 ? kind.draw_count : 1;
    for (int i = 0; i < count; ++i) {
        // The position is shared by all roles and wraps at the end of the table: with 3 pets and a
        // counter of 4, the remainder is 1 and the second pet is drawn. One player's draw
        // therefore moves the next player's on.
        const long turn = static_cast<long>(nextDrawnPet_++ % tables_.pets.size());
        const PetTable_s& petRecord = std::next(tables_.pets.begin(), turn)->second;
        const Pet pet = NewPet(petRecord, false);
        role->pets.push_back(pet);
        FillPet(*role, pet, *pets->add_clt_pet());
        drawn->add_pet_id(pet.id);
    }
    drawn->set_nums(static_cast<uint32_t>(count));
    add(reply, PACKET_ID_PET_UPDATE, std::move(pets));
    auto attrs = std::make_unique<cl::CltAttrUpdate>();
    addItem(*attrs, cl::RA_GOLD, role->gold);
    addItem(*attrs, cl::RA_MONEY, role->money);
    add(reply, PACKET_ID_ATTR_UPDATE, std::move(attrs));
    AddLotteryUpdate(*role, reply);
    add(reply, PACKET_ID_DRAW_PET_REP, std::move(drawn));
    addResult(reply, PACKET_ID_LOTTERY_QUE, kResultOk, &subCmd);
    return reply;
}

// A shop purchase (sub_cmd 1): count x the unit price (the discount price,
// else the price) in the product's currency (price type 0 money, else gold),
// within the product's limit; the goods go to the role's bag. Other shop
// requests answer as any request does.
Reply ServerWorld::Mall(Session& session, int msgCmd, const uint8_t* body, int length) {
    Reply reply;
    cl::CltMallQue que;
    if (!parse(que, body, length, msgCmd, reply)) return reply;
    // Returns before the role lookup, so the other shop requests succeed even on a session without
    // a role.
    if (que.sub_cmd() != cl::MALL_TYPE_SUB_CMD_BUY_PRODUCT) return Generic(msgCmd, body, length);
    const uint32_t subCmd = que.sub_cmd();
    Role* role = FindRole(session.roleId);
    if (role == nullptr) return resultOnly(msgCmd, kResultNoLogin, &subCmd);
    auto found = tables_.products.find(static_cast<int>(que.id()));
    if (found == tables_.products.end()) return resultOnly(msgCmd, kResultProductNotExist, &subCmd);
    const ProductTable_s& product = found->second;
    const uint32_t count = que.append1();
    if (count == 0) return resultOnly(msgCmd, kResultBadParameter, &subCmd);
    // The lookup creates a count of 0 for a product not bought before. The entry remains if the
    // purchase is refused further down, and role login then lists the product with 0 buys.
    uint32_t& bought = role->bought[product.id];
    // A limit of 0 means no limit. With a limit of 5 and 3 already bought, 2 more pass and 3 more
    // are refused; a purchase is never cut down to what is left.
    if (product.limit_num != 0 && bought + count > static_cast<uint32_t>(product.limit_num)) {
        return resultOnly(msgCmd, kResultProductLimit, &subCmd);
    }
    // A price of 100 with a discount price of 80 costs 240 for 3 pieces; a discount price of 0
    // means there is none, and the cost is 300.
    const int unit = product.discount_price != 0 ? product.discount_price : product.price;
    if (!Pay(*role, product.price_type, static_cast<uint32_t>(unit > 0 ? unit : 0) * count)) {
        return resultOnly(msgCmd, product.price_type == 0 ? kResultProductMoney : kResultProductGold, &subCmd);
    }
    // The count and the bag change only after the payment went through.
    bought += count;
    auto& stack = role->goods[product.goods_id];
    // A stack id of 0 means the role holds none of these goods yet. Later purchases keep the id
    // and only raise the number: 3 pieces of a product with goods_stacks 10 turn 5 into 35.
    if (stack.first == 0) stack.first = nextGoodsId_++;
    stack.second += count * static_cast<uint32_t>(product.goods_stacks > 0 ? product.goods_stacks : 1);

    auto goods = std::make_unique<cl::CltGoodsUpdate>();
    addGoods(*goods, product.goods_id, stack);
    add(reply, PACKET_ID_GOODS_UPDATE, std::move(goods));
    auto attrs = std::make_unique<cl::CltAttrUpdate>();
    addItem(*attrs, cl::RA_GOLD, role->gold);
    addItem(*attrs, cl::RA_MONEY, role->money);
    add(reply, PACKET_ID_ATTR_UPDATE, std::move(attrs));
    auto products = std::make_unique<cl::CltProductUpdate>();
    cl::ProductData* entry = products->add_product_data();
    entry->set_sys_id(static_cast<uint32_t>(product.id));
    entry->set_buys(bought);
    add(reply, PACKET_ID_PRODUCT_UPDATE, std::move(products));
    addResult(reply, msgCmd, kResultOk, &subCmd);
    return reply;
}

// Writes one pet as the client sees it. Role login, draws, the starting choice and line-up changes
// all use it, so a pet looks the same in each of those messages.
void ServerWorld::FillPet(const Role& role, const Pet& pet, cl::CltPet& message) {
    message.set_role_id(role.id);
    message.set_pet_id(pet.id);
    message.set_sys_id(static_cast<uint32_t>(pet.sysId));
    for (int skill : pet.skills) message.add_sys_skillid(static_cast<uint32_t>(skill));
    for (int skill : pet.ultimates) message.add_sys_inborn_skillid(static_cast<uint32_t>(skill));
    addPetAttr(message, cl::PET_ATTR_HP, static_cast<uint32_t>(pet.health));
    addPetAttr(message, cl::PET_ATTR_LV, static_cast<uint32_t>(pet.level));
    addPetAttr(message, cl::PET_ATTR_WZ, pet.formationPlace);
    if (pet.trained) {
        for (const auto& number : kTrainingNumbers) addPetAttr(message, number.first, number.second);
    }
}

// Only the starting choice changes anything; the other pet requests are answered with success and
// their sub_cmd, without touching the role.
Reply ServerWorld::PetRequest(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltPetQue que;
    if (!parse(que, body, length, PACKET_ID_PET_QUE, reply)) return reply;
    const uint32_t subCmd = static_cast<uint32_t>(que.sub_cmd());
    Role* role = FindRole(session.roleId);
    if (role == nullptr) return resultOnly(PACKET_ID_PET_QUE, kResultNoLogin, &subCmd);
    if (que.sub_cmd() == cl::PET_TYPE_QUE_BIRTH) return PetBirth(*role, que.pet_id(), que.append1());
    addResult(reply, PACKET_ID_PET_QUE, kResultOk, &subCmd);
    return reply;
}

// Gives a new role its starting pet, the configured team and the starting gold. Both table lookups
// come before the first pet is made, so a refused choice uses up no pet id and can be tried again.
Reply ServerWorld::PetBirth(Role& role, uint32_t choice, uint32_t index) {
    Reply reply;
    const uint32_t subCmd = cl::PET_TYPE_QUE_BIRTH;
    // The choice can be made once. A role that already owns a pet, for example from a card draw,
    // is refused too, even if firstEnter is still 0.
    if (role.firstEnter != 0 || !role.pets.empty()) {
        return resultOnly(PACKET_ID_PET_QUE, kResultPetError, &subCmd);
    }
    const BirthTable_s* birth = FindBirth(choice);
    if (birth == nullptr) {
        reply.remark = "no starting choice " + std::to_string(choice) + " (index " + std::to_string(index) + ")";
        addResult(reply, PACKET_ID_PET_QUE, kResultBadParameter, &subCmd);
        return reply;
    }
    auto petRecord = tables_.pets.find(birth->pet_id);
    if (petRecord == tables_.pets.end()) {
        reply.remark = "starting choice " + std::to_string(birth->id) + " names pet " +
                       std::to_string(birth->pet_id) + ", which the pet table lacks";
        addResult(reply, PACKET_ID_PET_QUE, kResultPetError, &subCmd);
        return reply;
    }
    // With a starter team configured, the chosen pet itself is trained as well; without one it
    // starts with the numbers of its table record.
    const bool trained = !starterTeam_.empty();
    Pet pet = NewPet(petRecord->second, trained);
    // The chosen pet gets this place whatever its job is, which is why the list of taken places
    // begins with it.
    pet.formationPlace = kFirstFormationPlace;
    role.pets.push_back(pet);
    std::vector<uint32_t> taken{pet.formationPlace};
    for (int sysId : starterTeam_) {
        auto member = tables_.pets.find(sysId);
        // An id of the team that the pet table lacks is passed over, and the rest of the team is
        // still handed out.
        if (member == tables_.pets.end()) continue;
        Pet extra = NewPet(member->second, true);
        // The result is 0 when the job's places are used up, and the role gets the pet all the
        // same. Since the search starts at 1, a 0 in the taken list blocks nothing.
        extra.formationPlace = firstFreePlace(member->second.job, taken);
        taken.push_back(extra.formationPlace);
        role.pets.push_back(extra);
    }
    role.gold += static_cast<uint32_t>(birth->gold > 0 ? birth->gold : 0);
    role.firstEnter = 1;

    auto update = std::make_unique<cl::CltPetUpdate>();
    for (const Pet& each : role.pets) FillPet(role, each, *update->add_clt_pet());
    add(reply, PACKET_ID_PET_UPDATE, std::move(update));

    auto attrs = std::make_unique<cl::CltAttrUpdate>();
    addItem(*attrs, cl::RA_GOLD, role.gold);
    addItem(*attrs, cl::RA_FIRST, role.firstEnter);
    add(reply, PACKET_ID_ATTR_UPDATE, std::move(attrs));
    addResult(reply, PACKET_ID_PET_QUE, kResultOk, &subCmd);
    return reply;
}

// Any other request succeeds; its result echoes the request's sub_cmd when
// the request has one.
ServerWorld::Pet ServerWorld::NewPet(const PetTable_s& record, bool trained) {
    // Builds a pet from its table record with a fresh id but does not add it to a role; the caller
    // stores it and sets the formation place where one is needed.
    Pet pet;
    pet.id = nextPetId_++;
    pet.sysId = record.id;
    // An untrained pet takes its level and health from the record, with level 1 in place of a
    // level of 0 or less.
    pet.level = trained ? kTrainedLevel : (record.level > 0 ? record.level : 1);
    pet.health = trained ? kTrainedHealth : record.init;
    pet.trained = trained;
    // The first-level skills of the pet's own job and race; a trained pet
    // keeps its ultimates apart and knows the starter ultimate.
    for (const auto& entry : tables_.skills) {
        const SkillTable_s& skill = entry.second;
        if (skill.job != record.job || skill.race != record.race || skill.level != 1) continue;
        // Type 2 skills are split off only for a trained pet; an untrained one keeps them among
        // its ordinary skills, and its list of ultimates stays empty.
        if (trained && skill.type == 2) pet.ultimates.push_back(skill.id);
        else pet.skills.push_back(skill.id);
    }
    // The starter ultimate goes to the front, before those of the pet's own job and race, and is
    // left out when the skill table does not have it.
    if (trained && tables_.skills.count(kStarterUltimate) != 0) pet.ultimates.insert(pet.ultimates.begin(), kStarterUltimate);
    return pet;
}

// Handles the battle requests of the session's role. A stage battle takes two of them:
// BATTLE_TYPE_FB starts it and notes the chapter, and BATTLE_TYPE_JL reports how it ended.
Reply ServerWorld::Battle(Session& session, const uint8_t* body, int length) {
    Reply reply;
    cl::CltBattleQue que;
    if (!parse(que, body, length, PACKET_ID_BATTLE_QUE, reply)) return reply;
    const uint32_t subCmd = static_cast<uint32_t>(que.sub_cmd());
    Role* role = FindRole(session.roleId);
    if (role == nullptr) return resultOnly(PACKET_ID_BATTLE_QUE, kResultNoLogin, &subCmd);
    // This range is taken out before the switch, so the whole span between the two values goes to
    // StarSky.
    if (que.sub_cmd() >= cl::BATTLE_TYPE_SLXK_QUE && que.sub_cmd() <= cl::BATTLE_TYPE_SLXK_COND_REFRESH) {
        return StarSky(*role, que);
    }
    switch (que.sub_cmd()) {
        case cl::BATTLE_TYPE_FB: {
            const int chapter = static_cast<int>(que.append1());
            if (role->chapterStars.count(chapter) == 0) {
                reply.remark = "stage battle of chapter " + std::to_string(chapter) + ", which is not open";
                addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
                return reply;
            }
            // The report that follows is accepted only for this chapter; starting another battle
            // overwrites it.
            role->battleChapter = chapter;
            addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
            return reply;
        }
        case cl::BATTLE_TYPE_JL: {
            const int chapter = static_cast<int>(que.append1());
            // The client reports its own stars, and a number above 3 counts as 3.
            const uint32_t stars = std::min<uint32_t>(que.append2(), 3);
            // Chapter 0 is refused on its own because 0 in battleChapter means that no battle is
            // running, and a report of 0 would otherwise match it.
            if (chapter == 0 || chapter != role->battleChapter) {
                reply.remark = "battle report of chapter " + std::to_string(chapter) + ", which was not fought";
                addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
                return reply;
            }
            // Clearing the chapter lets each started battle be reported only once, so a repeated
            // report ends in the refusal above.
            role->battleChapter = 0;
            reply.remark = "battle report: chapter " + std::to_string(chapter) + ", " + std::to_string(stars) + " stars";
            auto chapters = std::make_unique<cl::CltChapterUpdate>();
            uint32_t& kept = role->chapterStars[chapter];
            // The best result is kept: after 2 stars a report of 3 gives 3, while a report of 1
            // leaves 2. The victory count below goes by the stars of this battle, not by the kept
            // ones.
            kept = std::max(kept, stars);
            cl::ChapterData* won = chapters->add_data();
            won->set_chapter_id(static_cast<uint32_t>(chapter));
            won->set_stars(kept);
            won->set_victory_times(stars > 0 ? 1 : 0);
            auto record = tables_.chapters.find(chapter);
            const int next = record == tables_.chapters.end() ? 0 : record->second.nextid;
            // The next chapter opens only after a win and only if the table has it. The last test
            // protects a chapter that is already open: without it, a replay would set its stars
            // back to 0.
            if (stars > 0 && next != 0 && tables_.chapters.count(next) != 0 && role->chapterStars.count(next) == 0) {
                role->chapterStars[next] = 0;
                cl::ChapterData* opened = chapters->add_data();
                opened->set_chapter_id(static_cast<uint32_t>(next));
                opened->set_stars(0);
                opened->set_victory_times(0);
            }
            add(reply, PACKET_ID_CHAPTER_UPDATE, std::move(chapters));
            // The chapter's gold, experience and anima, and every entry of its
            // reward lists (kind, id, count and a fourth number), reported as
            // won; nothing of it is added to the role.
            auto loot = std::make_unique<cl::CltBattleLoot>();
            // A chapter can be open for the role and yet have no table record; the loot message is
            // then still sent, with zeros and no items, just as after a battle without stars.
            const bool found = record != tables_.chapters.end();
            loot->set_gold(stars > 0 && found ? static_cast<uint32_t>(record->second.gold) : 0);
            loot->set_exp(stars > 0 && found ? static_cast<uint32_t>(record->second.exp) : 0);
            loot->set_anima(stars > 0 && found ? static_cast<uint32_t>(record->second.anima) : 0);
            if (stars > 0 && found) {
                for (const std::string* list : {&record->second.item_list, &record->second.single_goods_list}) {
                    for (const std::vector<int>& entry : rewardEntries(*list, 4)) {
                        addRewardItem(entry, loot->mutable_pets(), loot->mutable_goods(), loot->mutable_equipments());
                    }
                }
            }
            add(reply, PACKET_ID_BATTLE_REP, std::move(loot));
            if (stars > 0) AddRobbery(*role, chapter, reply);
            addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
            return reply;
        }
        case cl::BATTLE_TYPE_PP:
            return ArenaMatch(*role);
        case cl::BATTLE_TYPE_PK:
            return ArenaChallenge(*role, que.append1());
        case cl::BATTLE_TYPE_JG:
            return ArenaReport(*role, que.append1(), que.append2());
        case cl::BATTLE_TYPE_LC:
            return RaidAttack(*role, que.append1(), que.append2());
        case cl::BATTLE_TYPE_BZ: {
            const uint32_t place = que.append1();
            auto pet = std::find_if(role->pets.begin(), role->pets.end(),
                                    [&](const Pet& p) { return p.id == que.append2(); });
            // Place 0 is accepted, like 1 to 9; only higher numbers and pets the role does not own
            // are refused.
            if (pet == role->pets.end() || place > 9) {
                addResult(reply, PACKET_ID_BATTLE_QUE, kResultBadParameter, &subCmd);
                return reply;
            }
            pet->formationPlace = place;
            auto update = std::make_unique<cl::CltPetUpdate>();
            FillPet(*role, *pet, *update->add_clt_pet());
            add(reply, PACKET_ID_PET_UPDATE, std::move(update));
            // The result is filled field by field here because it also carries the id of the moved
            // pet in append1.
            auto info = std::make_unique<cl::CltInfoResult>();
            info->set_msg_cmd(PACKET_ID_BATTLE_QUE);
            info->set_result(kResultOk);
            info->set_sub_cmd(subCmd);
            info->set_append1(pet->id);
            add(reply, PACKET_ID_INFO_RESULT, std::move(info));
            return reply;
        }
        default:
            addResult(reply, PACKET_ID_BATTLE_QUE, kResultOk, &subCmd);
            return reply;
    }
}

// Answers a request without a handler of its own by finding its message type at run time. The
// command number gives a name, the name a protobuf descriptor, and the descriptor an object to
// parse the body into. Nothing in the world changes.
Reply ServerWorld::Generic(int msgCmd, const uint8_t* body, int length) {
    Reply reply;
    const char* name = FindRequestMessageName(msgCmd);
    const google::protobuf::Descriptor* type =
        name != nullptr
            ? google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("cl.") + name)
            : nullptr;
    // A command without a known message type still succeeds, but its body is not looked at and no
    // sub_cmd is echoed.
    if (type == nullptr) return resultOnly(msgCmd, kResultOk);
    // New returns an object owned by the caller, so the unique_ptr frees it on each of the returns
    // below.
    std::unique_ptr<Message> request(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!parse(*request, body, length, msgCmd, reply)) return reply;
    const google::protobuf::FieldDescriptor* field = type->FindFieldByName("sub_cmd");
    if (field == nullptr || field->is_repeated()) return resultOnly(msgCmd, kResultOk);
    const google::protobuf::Reflection* reflection = request->GetReflection();
    // Reflection getters must fit the field's type, so enum and uint32 are read separately. A
    // sub_cmd of another type is echoed as 0.
    uint32_t subCmd = 0;
    if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_ENUM) {
        subCmd = static_cast<uint32_t>(reflection->GetEnumValue(*request, field));
    } else if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_UINT32) {
        subCmd = reflection->GetUInt32(*request, field);
    }
    addResult(reply, msgCmd, kResultOk, &subCmd);
    return reply;
}

// The starting choice the client names: the birth row whose id is the
// choice's code (100 x n for button n, as the bundled table numbers them);
// the index only tells the client's place of the button and picks nothing.
const BirthTable_s* ServerWorld::FindBirth(uint32_t choice) const {
    // A choice of 200 finds the row with id 200 or nothing; there is no fallback to another row,
    // and PetBirth answers a null with a bad parameter result.
    auto byCode = tables_.birth.find(static_cast<int>(choice));
    return byCode != tables_.birth.end() ? &byCode->second : nullptr;
}

// Goes from the id to the name and from the name to the account, so both maps must be kept in
// step. Returns null when either step finds nothing; callers turn that into kResultNoLogin.
ServerWorld::Account* ServerWorld::FindAccount(uint32_t id) {
    auto name = accountNames_.find(id);
    if (name == accountNames_.end()) return nullptr;
    auto found = accounts_.find(name->second);
    return found != accounts_.end() ? &found->second : nullptr;
}

// The pointer leads into the role map, so changes made through it are kept. Null means an unknown
// id, and callers must check for it before use.
ServerWorld::Role* ServerWorld::FindRole(uint32_t id) {
    auto found = roles_.find(id);
    return found != roles_.end() ? &found->second : nullptr;
}

// Draws again on a 0, because RoleLogin treats a key of 0 as no login and would lock the account
// out until its next login.
uint32_t ServerWorld::NextLoginKey() {
    uint32_t key = 0;
    while (key == 0) key = static_cast<uint32_t>(random_());
    return key;
}

}  // namespace testserver
