/*
 * Translates the game's reports into calls of the analytics kit and passes the channel actions on
 * to SdkManage and UpdatePackage. Nothing is stored or checked between calls, so the caller must
 * keep the order the events need, such as beginning a level before completing it. Two methods have
 * empty bodies and report nothing.
 */
#include "core/cvDataeyesMgr.h"

#include "core/SdkManage.h"
#include "core/UpdatePackage.h"
#include "engine/Log.h"
#include "platform/AnalyticsKit.h"

using platform::AnalyticsKit;

namespace {

constexpr int kGenderMale = 1;
constexpr int kGenderFemale = 2;

}  // namespace

// The object is created on the first call and is not deleted, so the pointer stays valid until the
// process ends.
cvDataeyesMgr* cvDataeyesMgr::GetInstence() {
    static cvDataeyesMgr* instance = new cvDataeyesMgr;
    return instance;
}

void cvDataeyesMgr::InitDataeyesMgr(const std::string&, const std::string&) {}

void cvDataeyesMgr::Login(const std::string& account, int accountType) {
    // The type call carries no account name, so it comes after the call that names the account.
    AnalyticsKit::AccountLogin(account);
    AnalyticsKit::AccountSetAccountType(accountType);
}

void cvDataeyesMgr::SetRoleInfo(int level, int sex, int age) {
    AnalyticsKit::AccountSetAge(age);
    AnalyticsKit::AccountSetLevel(level);
    // Sex 1 is reported as 1, while 0, 2 or any other value is reported as 2.
    AnalyticsKit::AccountSetGender(sex == 1 ? kGenderMale : kGenderFemale);
}

void cvDataeyesMgr::SetGameServer(const std::string& serverName) { AnalyticsKit::AccountSetGameServer(serverName); }

void cvDataeyesMgr::SetGate(int kind, int number, const std::string& name, const std::string& reason) {
    switch (kind) {
        // Only the begin event carries the number. Completion and failure identify the level by
        // name alone, so the caller has to pass the same name in all three.
        case 0: AnalyticsKit::LevelsBegin(number, name); break;
        case 1: AnalyticsKit::LevelsComplete(name); break;
        case 2: AnalyticsKit::LevelsFail(name, reason); break;
        default: break;
    }
}

void cvDataeyesMgr::SetTask(const std::string& taskId, int taskType, const std::string& reason, int kind) {
    switch (kind) {
        // Here the task id links the three events, and the type goes out only with the begin.
        case 0: AnalyticsKit::TaskBegin(taskId, taskType); break;
        case 1: AnalyticsKit::TaskComplete(taskId); break;
        case 2: AnalyticsKit::TaskFail(taskId, reason); break;
        default: break;
    }
}

void cvDataeyesMgr::OnCharge(const std::string& orderId, double amount, const std::string& currencyType,
                             const std::string& paymentType) {
    AnalyticsKit::CurrencyOnCharge(orderId, amount, currencyType, paymentType);
}

void cvDataeyesMgr::SetChargeSuccess(const std::string& orderId) { AnalyticsKit::CurrencyOnChargeSuccess(orderId); }

void cvDataeyesMgr::setCoinNum(int64_t amount, const std::string& coinType) {
    AnalyticsKit::CoinSetCoinNum(amount, coinType);
}

void cvDataeyesMgr::gain(const std::string& reason, const std::string& coinType, int64_t amount, int64_t total) {
    // The kit takes the coin type last, unlike this method's parameters. Amount and total are both
    // int64_t, so swapping them would still compile.
    AnalyticsKit::CoinGain(reason, amount, total, coinType);
}

void cvDataeyesMgr::lost(const std::string& reason, const std::string& coinType, int64_t amount, int64_t total) {
    AnalyticsKit::CoinLost(reason, amount, total, coinType);
}

void cvDataeyesMgr::Buy(const std::string& item, const std::string& itemType, int count, int price,
                        const std::string& currencyType) {
    AnalyticsKit::ItemBuy(item, itemType, count, static_cast<int64_t>(price), currencyType);
}

void cvDataeyesMgr::Get(const std::string& item, const std::string& itemType, int count, const std::string& reason) {
    AnalyticsKit::ItemGet(item, itemType, count, reason);
}

void cvDataeyesMgr::Consume(const std::string& item, const std::string& itemType, int count,
                            const std::string& reason) {
    AnalyticsKit::ItemConsume(item, itemType, count, reason);
}

void cvDataeyesMgr::GenAlipayOrder(const std::string&) {}

void cvDataeyesMgr::UcInit() { SdkManage::GetInst()->UcInit(); }

void cvDataeyesMgr::UcLogin() { SdkManage::GetInst()->Uclogin(); }

void cvDataeyesMgr::UcComeIn() { SdkManage::GetInst()->UcComeInGame(); }

void cvDataeyesMgr::UcRecharge(float amount) { SdkManage::GetInst()->UcRecharge(amount); }

void cvDataeyesMgr::UcExit() { SdkManage::GetInst()->UcExit(); }

void cvDataeyesMgr::UcRoleSus(const std::string& key, const std::string& data) {
    SdkManage::GetInst()->UcRoleSus(key, data);
}

void cvDataeyesMgr::UpdateRes(const std::string& url) {
    // The line tells what happened: the download was handed over or not.
    if (UpdatePackage::showDownLoad(url)) {
        eng::log("[INFO] %s---[%s]-success", __func__, url.c_str());
    } else {
        eng::log("[WARN] %s---[%s]-failed: the Java side has no download", __func__, url.c_str());
    }
}

int cvDataeyesMgr::UpdateLocalVersion() { return UpdatePackage::getVersion(); }
