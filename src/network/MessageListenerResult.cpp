// The generic result of a request (message 1000), handed on only while the
// request it names waits (AnswerTable): a failure removes the loading mask
// and shows its code's text once; then the outcome goes to whoever sent the
// request, found by the request's id and sub_cmd alone. Main thread, from
// the per-frame pump.
#include "engine/Log.h"
#include "network/BattleReplyPort.h"
#include "network/LoginReplyPort.h"
#include "network/MainSceneReplyPort.h"
#include "network/MessageListener.h"
#include "network/PacketId.h"
#include "network/ScreenReplyPort.h"
#include "network/kxMsgMgr.h"
#include "protos/CltInfoResult.pb.h"

namespace {

LoginReplyPort* login() { return LoginReplyPort::Get(); }
MainSceneReplyPort* mainScene() { return MainSceneReplyPort::Get(); }
BattleReplyPort* battle() { return BattleReplyPort::Get(); }
ScreenReplyPort* screens() { return ScreenReplyPort::Get(); }

// The outcome of one generic result.
struct Outcome {
    int msgCmd;
    // Has a meaning only together with msgCmd: 1 enters a battle for a battle request but
    // refreshes bought goods for a mall request.
    int subCmd;
    int result;
    // An extra value whose meaning depends on the request: routePet passes it on for a level-up,
    // routeBattle compares it with 1 for a raid, and the key gift receives it as the gift.
    int append1;
    // True exactly when the result code is 0. Both are kept because some ports want the code and
    // others only success or failure.
    bool ok;
};

void routeLogin(const Outcome& o) {
    switch (o.msgCmd) {
        case PACKET_ID_ASK_LOGIN_QUE:
            // Success marks the socket as alive; a failure matters here only during a quick start.
            // Any other failed login has already had its text and mask handled before routing.
            if (o.ok) {
                kxMsgMgr::OnOpenSocketAlive(true);
            } else if (login()->IsQuickStarting()) {
                login()->InitAccoutAndDoQuitStart();
            }
            break;
        case PACKET_ID_GET_ROLE_QUE:
            login()->acquireCharacterListResultResponse(o.result);
            break;
        case PACKET_ID_CREATE_ROLE:
            login()->createCharacterResultResponse(o.result);
            break;
        case PACKET_ID_ROLE_LOGIN_QUE:
            login()->selectCharacterResponse(o.ok);
            break;
        case PACKET_ID_REGISTER_QUE:
            login()->registerResponse(o.ok, o.result);
            break;
        default:
            break;
    }
}

void routeAttributes(const Outcome& o) {
    if (!o.ok) {
        // Only kind 3 has to learn of a refusal; for the other kinds the handler's text and mask
        // removal are enough.
        if (o.subCmd == 3) mainScene()->OnResponceRecoverTiliRefused();  // the timer may ask again later
        return;
    }
    switch (o.subCmd) {
        case 1: mainScene()->UpdateRoleInfo(); break;
        case 2: mainScene()->OnResponceBuysTili(); break;
        case 3: mainScene()->OnResponceRecoverTili(); break;
        case 4: mainScene()->OnResponcePvpUpdata(); break;
        default: break;
    }
}

void routePet(const Outcome& o) {
    // Tested ahead of the failure check so that a refused level-up also reaches the scene. This is
    // why 4 is absent from the switch below.
    if (o.subCmd == 4) {
        mainScene()->OnResponcePetLevelUp(o.append1);  // whatever the result
        return;
    }
    if (!o.ok) {
        if (o.subCmd == 3) mainScene()->OnResponcePetXJRefused();  // the fusion's hold on pet refreshes ends
        return;
    }
    switch (o.subCmd) {
        case 1: mainScene()->OnResponcePetBirth(); break;
        case 2:
            mainScene()->OnResponcePetSkillUP();
            // On success the generic handler leaves the mask up, so the kinds that need it lifted
            // do so themselves, after the scene has reacted.
            screens()->RemoveMask();
            break;
        case 3:
            mainScene()->OnResponcePetXJ();
            screens()->RemoveMask();
            break;
        case 5: mainScene()->OnResponcePetEquipment(); break;
        case 6: mainScene()->OnResponcePetSkillGH(); break;
        case 7: mainScene()->OnResponcePetSkillTQ(); break;
        default: break;
    }
}

// The kinds of battle request whose answer starts a battle: a stage battle,
// an arena challenge, a raid and a star-sky chapter.
bool startsBattle(int subCmd) { return subCmd == 1 || subCmd == 4 || subCmd == 7 || subCmd == 10; }

void routeBattle(const Outcome& o) {
    if (o.subCmd == 3) {
        battle()->ResponseFormation(o.ok, o.append1);  // whatever the result
        return;
    }
    // The order matters. AcceptBattleAnswer is called before the failure check because a refusal
    // must end the wait too: sub_cmd 7 with result 5 calls it with ok false and then stops below.
    // Kinds that start no battle, such as 8, skip the call through the short circuit.
    if (startsBattle(o.subCmd) && !battle()->AcceptBattleAnswer(o.subCmd, o.ok)) return;
    if (!o.ok) return;
    switch (o.subCmd) {
        case 1: battle()->EnterBattle(); break;
        case 4:
            screens()->RemoveMask();
            battle()->BattleStarPVP();
            break;
        case 5:
            screens()->RemoveMask();
            battle()->ResponsePvpUpdata();
            break;
        case 7:
            screens()->RemoveMask();
            // A raid opens its battle only for an append1 of 1; with another value the mask goes
            // and nothing else happens.
            if (o.append1 == 1) battle()->OpenBattleLC();
            break;
        case 8: screens()->RemoveMask(); break;
        case 9: mainScene()->OnResponseQueSLXK(); break;
        case 10: battle()->OpenBattleStarrySky(); break;
        case 11:
            screens()->RemoveMask();
            // The follow-up is for a lost battle (0 or less); after a win of 1 to 3 stars only the
            // mask is removed.
            if (battle()->GetSLXKResult() <= 0) mainScene()->OnResponceSLXKQueRES();
            break;
        case 12: mainScene()->OnResponceSLXKQueRST(); break;
        case 13: mainScene()->OnResponceSLXKQueCondRefresh(); break;
        default: break;
    }
}

void routeRepository(const Outcome& o) {  // whatever the result
    // After a failure, kinds 3 and 4 remove the mask a second time, since the generic handler has
    // done so already; RemoveMask must therefore tolerate a repeat.
    switch (o.subCmd) {
        case 2: mainScene()->OnReinforceEquipmentUpdate(); break;
        case 3:
            mainScene()->OnResponceEquipRL();
            screens()->RemoveMask();
            break;
        case 4:
            mainScene()->OnResponceHunyuRL();
            screens()->RemoveMask();
            break;
        case 5: mainScene()->OnResponceEmbeddedHunyu(); break;
        case 6: mainScene()->OnResponceRemoveHunyu(); break;
        case 7: mainScene()->OnResponceRemoveBagGoods(); break;
        case 8: mainScene()->OnResponceGoCangkuUpdata(); break;
        default: break;
    }
}

void routeMall(const Outcome& o) {
    if (!o.ok) return;
    switch (o.subCmd) {
        case 1: mainScene()->RefreshBoughtGoods(); break;
        case 2: mainScene()->OnResponceMysteriousBuy(); break;
        case 3: mainScene()->OnResponceMysteriousRefresh(); break;
        case 4: mainScene()->OnResponceMysteriousAutoRefresh(); break;
        default: break;
    }
}

void routeTask(const Outcome& o) {
    if (!o.ok) return;
    switch (o.subCmd) {
        case 1: mainScene()->OnResponceTaskRW(); break;
        case 2: mainScene()->OnResponceRest(); break;
        case 3: mainScene()->OnResponceJinGong(); break;
        default: break;
    }
}

// Chooses by msgCmd first, since the sub_cmd numbers overlap between requests. A new request kind
// needs a case here as well as its own routing.
void route(const Outcome& o) {
    switch (o.msgCmd) {
        case PACKET_ID_ASK_LOGIN_QUE:
        case PACKET_ID_GET_ROLE_QUE:
        case PACKET_ID_CREATE_ROLE:
        case PACKET_ID_ROLE_LOGIN_QUE:
        case PACKET_ID_REGISTER_QUE:
            routeLogin(o);
            break;
        case PACKET_ID_ATTR_MODIFY_QUE:
            routeAttributes(o);
            break;
        case PACKET_ID_PET_QUE:
            routePet(o);
            break;
        case PACKET_ID_BATTLE_QUE:
            routeBattle(o);
            break;
        case PACKET_ID_REPOSITORY_QUE:
            routeRepository(o);
            break;
        case PACKET_ID_COMBINE_QUE:
            if (o.ok && o.subCmd == 1) mainScene()->OnResponceSuipianHC();
            break;
        case PACKET_ID_MALL_QUE:
            routeMall(o);
            break;
        case PACKET_ID_LOTTERY_QUE:
            // sub_cmd is not looked at: each lottery outcome, success or failure, goes to the same
            // operation.
            mainScene()->OnResponseLottery(o.ok);
            break;
        case PACKET_ID_TASK_QUE:
            routeTask(o);
            break;
        case PACKET_ID_ROLE_SKILL_QUE:
            // Leaves the switch, so a refused skill request reaches neither call below.
            if (!o.ok) break;
            if (o.subCmd == 1) mainScene()->OnResponceXiulianJD();
            if (o.subCmd == 2) mainScene()->OnResponceXiulianXD();
            break;
        case PACKET_ID_CD_KEY:
            mainScene()->OnResponceKeyGift(o.append1, o.ok);
            break;
        default:
            break;  // a friend request (1140) and every other request: the text alone
    }
}

}  // namespace

// Works in a fixed order: parse, clean up after a failure, show the text, route. Routing comes
// last so that a mask or screen opened by a port is not removed by this handler's own failure
// step.
bool MessageListener::OnResponse_CltInfoResult(const void* body, int length) {
    cl::CltInfoResult info;
    if (!ParseBody(info, body, length, PACKET_ID_INFO_RESULT)) return false;
    Outcome o{static_cast<int>(info.msg_cmd()), static_cast<int>(info.sub_cmd()), static_cast<int>(info.result()),
              static_cast<int>(info.append1()), info.result() == 0};
    if (!o.ok) {
        eng::log("[ERROR] ERROE CODE[msg_cmd:%d result:%d sub_cmd:%d]", o.msgCmd, o.result, o.subCmd);
        screens()->RemoveMask();
    }
    // The role list and the registration handle their codes themselves.
    const std::string text = GetErrorTipsString(o.result);
    // Example: code 1003 for a login request shows its text if the table has one, while 1003 for a
    // role list request shows no toast and still reaches acquireCharacterListResultResponse
    // through route.
    if (!text.empty() && o.msgCmd != PACKET_ID_GET_ROLE_QUE && o.msgCmd != PACKET_ID_REGISTER_QUE) {
        screens()->ShowToast(text);
    }
    route(o);
    // True even for a failure code: the return value reports that the body parsed, not that the
    // request succeeded.
    return true;
}
