/*
 * Turns each reported event into one line of text and keeps it in a bounded in-memory list. The
 * reporting methods differ only in the call name and arguments they hand to record(), which does
 * the formatting and storing. Calls, CallCount and Reset work on that same list, so what they see
 * depends on everything reported since the last Reset, by whichever caller.
 */
#include "platform/AnalyticsKit.h"

#include <sstream>

#include "engine/BoundedRecord.h"

namespace platform {
namespace {

// The list is a function-local static, built on first use, so a report made during another file's
// static initialisation still finds it ready.
eng::BoundedRecord<std::string>& calls() {
    static eng::BoundedRecord<std::string> c(AnalyticsKit::kKeptCalls);
    return c;
}

// "group.call(a, b, ...)" of the arguments as a stream prints them.
template <class... Args>
void record(const char* call, const Args&... args) {
    // A fresh stream for each call means default formatting, and strings go in raw, without quotes
    // or escaping. For example, record("task.begin", "t1", 2) stores "task.begin(t1, 2)".
    std::ostringstream line;
    line << call << "(";
    // Empty before the first argument and ", " after it, so no separator leads or trails; the
    // comma fold prints the arguments strictly left to right.
    const char* separator = "";
    ((line << separator << args, separator = ", "), ...);
    line << ")";
    calls().push(line.str());
}

}  // namespace

void AnalyticsKit::AccountLogin(const std::string& accountId) { record("account.login", accountId); }
void AnalyticsKit::AccountSetAccountType(int type) { record("account.setAccountType", type); }
void AnalyticsKit::AccountSetAge(int age) { record("account.setAge", age); }
void AnalyticsKit::AccountSetLevel(int level) { record("account.setLevel", level); }
void AnalyticsKit::AccountSetGender(int gender) { record("account.setGender", gender); }
void AnalyticsKit::AccountSetGameServer(const std::string& server) { record("account.setGameServer", server); }

void AnalyticsKit::LevelsBegin(int number, const std::string& name) { record("levels.begin", number, name); }
void AnalyticsKit::LevelsComplete(const std::string& name) { record("levels.complete", name); }
void AnalyticsKit::LevelsFail(const std::string& name, const std::string& reason) {
    record("levels.fail", name, reason);
}

void AnalyticsKit::TaskBegin(const std::string& id, int type) { record("task.begin", id, type); }
void AnalyticsKit::TaskComplete(const std::string& id) { record("task.complete", id); }
void AnalyticsKit::TaskFail(const std::string& id, const std::string& reason) { record("task.fail", id, reason); }

void AnalyticsKit::CurrencyOnCharge(const std::string& orderId, double amount, const std::string& currencyType,
                                    const std::string& paymentType) {
    // The amount is a double and prints with the stream's default six significant digits: 6.5
    // gives "6.5", but 1234567.0 gives "1.23457e+06". The int64_t amounts of the coin and item
    // calls print in full.
    record("currency.onCharge", orderId, amount, currencyType, paymentType);
}
void AnalyticsKit::CurrencyOnChargeSuccess(const std::string& orderId) {
    record("currency.onChargeSuccess", orderId);
}

void AnalyticsKit::CoinSetCoinNum(int64_t amount, const std::string& coinType) {
    record("coin.setCoinNum", amount, coinType);
}
void AnalyticsKit::CoinGain(const std::string& reason, int64_t amount, int64_t total, const std::string& coinType) {
    record("coin.gain", reason, amount, total, coinType);
}
void AnalyticsKit::CoinLost(const std::string& reason, int64_t amount, int64_t total, const std::string& coinType) {
    record("coin.lost", reason, amount, total, coinType);
}

void AnalyticsKit::ItemBuy(const std::string& item, const std::string& type, int count, int64_t price,
                           const std::string& currencyType) {
    record("item.buy", item, type, count, price, currencyType);
}
void AnalyticsKit::ItemGet(const std::string& item, const std::string& type, int count, const std::string& reason) {
    record("item.get", item, type, count, reason);
}
void AnalyticsKit::ItemConsume(const std::string& item, const std::string& type, int count,
                               const std::string& reason) {
    record("item.consume", item, type, count, reason);
}

std::vector<std::string> AnalyticsKit::Calls() { return calls().entries(); }

int AnalyticsKit::CallCount(const std::string& call) {
    int count = 0;
    // Compares the whole recorded text, arguments included: "task.complete(t1)" counts the
    // completions of t1, while "task.complete" alone matches nothing because every line carries
    // parentheses. Calls already dropped from the full list are not counted.
    for (size_t i = 0; i < calls().size(); ++i) count += calls()[i] == call;
    return count;
}

void AnalyticsKit::Reset() { calls().clear(); }

}  // namespace platform
