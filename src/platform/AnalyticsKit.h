#pragma once
// Stand-in for the analytics kit the game reports to: six groups of static
// calls (the account, levels, tasks, virtual currency, coins and items). There
// is no kit on this machine: each call is recorded in memory as
// "group.call(arguments)", arguments joined by ", ", for tests to read; the
// last kKeptCalls calls are kept. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class AnalyticsKit {
public:
    // The most calls kept; a call beyond it drops the oldest.
    static constexpr size_t kKeptCalls = 10000;

    // The account group.
    static void AccountLogin(const std::string& accountId);
    static void AccountSetAccountType(int type);
    static void AccountSetAge(int age);
    static void AccountSetLevel(int level);
    // 1 male, 2 female.
    static void AccountSetGender(int gender);
    static void AccountSetGameServer(const std::string& server);
    // The levels group.
    static void LevelsBegin(int number, const std::string& name);
    static void LevelsComplete(const std::string& name);
    static void LevelsFail(const std::string& name, const std::string& reason);
    // The task group.
    static void TaskBegin(const std::string& id, int type);
    static void TaskComplete(const std::string& id);
    static void TaskFail(const std::string& id, const std::string& reason);
    // The virtual-currency group.
    static void CurrencyOnCharge(const std::string& orderId, double amount, const std::string& currencyType,
                                 const std::string& paymentType);
    static void CurrencyOnChargeSuccess(const std::string& orderId);
    // The coin group.
    static void CoinSetCoinNum(int64_t amount, const std::string& coinType);
    static void CoinGain(const std::string& reason, int64_t amount, int64_t total, const std::string& coinType);
    static void CoinLost(const std::string& reason, int64_t amount, int64_t total, const std::string& coinType);
    // The item group.
    static void ItemBuy(const std::string& item, const std::string& type, int count, int64_t price,
                        const std::string& currencyType);
    static void ItemGet(const std::string& item, const std::string& type, int count, const std::string& reason);
    static void ItemConsume(const std::string& item, const std::string& type, int count, const std::string& reason);

    // A copy of the calls recorded since the last Reset (the last
    // kKeptCalls), oldest first.
    static std::vector<std::string> Calls();
    static int CallCount(const std::string& call);
    static void Reset();
};

}  // namespace platform
