#pragma once
// What the home screen and its popups ask of the features beside them,
// answered here above both: the friend system, the item information popup,
// the shop screen and the analytics and channel SDK facade. Registered by the
// root node.
#include "screens/home/kxHomeLinksPort.h"

class GameHomeLinks : public kxHomeLinksPort {
public:
    static GameHomeLinks* GetInst();

    void AcceptFriendInvitation(int roleId) override;
    void ShowItemInfo(int goodsId) override;
    bool IsShopOpen() override;
    // The role's report and its extended-data record go to the analytics
    // facade (cvDataeyesMgr), the record on to the channel SDK.
    void ReportRoleInfo(int level, int sex, int age) override;
    void SubmitRoleRecord(const std::string& key, const std::string& record) override;

private:
    GameHomeLinks() = default;
};
