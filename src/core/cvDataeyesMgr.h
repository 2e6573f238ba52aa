#pragma once
// The one facade through which the game reports to the analytics kit and
// reaches the channel SDK and the app's Java side. It holds no data; each
// report is one call of the kit (platform::AnalyticsKit), each channel action
// a call of SdkManage. Main thread.
#include <cstdint>
#include <string>

class cvDataeyesMgr {
public:
    static cvDataeyesMgr* GetInstence();

    // The analytics start: the start-up passes the application key and the
    // channel; nothing is done with them.
    void InitDataeyesMgr(const std::string& applicationKey, const std::string& channel);
    // An account login with its account type.
    void Login(const std::string& account, int accountType);
    // The role's level, sex (1 male, any other value female) and age.
    void SetRoleInfo(int level, int sex, int age);
    void SetGameServer(const std::string& serverName);
    // A level: kind 0 begins (with its number and name), 1 completes, 2 fails
    // (with the reason); other kinds report nothing.
    void SetGate(int kind, int number, const std::string& name, const std::string& reason);
    // A task: kind 0 begins (with its type), 1 completes, 2 fails (with the
    // reason); other kinds report nothing.
    void SetTask(const std::string& taskId, int taskType, const std::string& reason, int kind);
    void OnCharge(const std::string& orderId, double amount, const std::string& currencyType,
                  const std::string& paymentType);
    void SetChargeSuccess(const std::string& orderId);
    void setCoinNum(int64_t amount, const std::string& coinType);
    void gain(const std::string& reason, const std::string& coinType, int64_t amount, int64_t total);
    void lost(const std::string& reason, const std::string& coinType, int64_t amount, int64_t total);
    void Buy(const std::string& item, const std::string& itemType, int count, int price, const std::string& currencyType);
    void Get(const std::string& item, const std::string& itemType, int count, const std::string& reason);
    void Consume(const std::string& item, const std::string& itemType, int count, const std::string& reason);
    // The payment facade's hand-over after a paid order: does nothing.
    void GenAlipayOrder(const std::string& order);

    // --- the channel SDK and the Java side
    void UcInit();
    void UcLogin();
    // The channel build's login button.
    void UcComeIn();
    void UcRecharge(float amount);
    void UcExit();
    void UcRoleSus(const std::string& key, const std::string& data);
    // Hands the package address to the Java side's download and logs whether
    // it could.
    void UpdateRes(const std::string& url);
    // The installed package's version, from the Java side (0 without it).
    int UpdateLocalVersion();

private:
    cvDataeyesMgr() = default;
};
