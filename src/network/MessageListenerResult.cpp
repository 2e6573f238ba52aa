// The generic result of a request (message 1000): a failure removes the
// loading mask and shows its code's text once; then the outcome goes to
// whoever sent the request, found by the request's id and sub_cmd alone.
// Main thread, from the per-frame pump.
#include "engine/Log.h"
#include "network/MessageListener.h"
#include "network/MessageListenerServices.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "protos/CltInfoResult.pb.h"

namespace {

MessageListenerServices* services() { return MessageListenerServices::Get(); }

// The outcome of one generic result.
struct Outcome {
    int msgCmd;
    int subCmd;
    int result;
    int append1;
    bool ok;
};

void routeLogin(const Outcome& o) {
    MessageListenerServices* s = services();
    switch (o.msgCmd) {
        case PACKET_ID_ASK_LOGIN_QUE:
            s->loginResultResponse(o.result);
            if (o.ok) {
                kxMsgMgr::OnOpenSocketAlive(true);
            } else if (s->IsQuickStarting()) {
                s->InitAccoutAndDoQuitStart();
            }
            break;
        case PACKET_ID_GET_ROLE_QUE:
            s->acquireCharacterListResultResponse(o.result);
            break;
        case PACKET_ID_CREATE_ROLE:
            s->createCharacterResultResponse(o.result);
            break;
        case PACKET_ID_ROLE_LOGIN_QUE:
            s->selectCharacterResponse(o.ok);
            break;
        case PACKET_ID_REGISTER_QUE:
            s->registerResponse(o.ok, o.result);
            break;
        default:
            break;
    }
}

void routeAttributes(const Outcome& o) {
    MessageListenerServices* s = services();
    if (!o.ok) {
        if (o.subCmd == 3) s->OnResponceRecoverTiliRefused();  // the timer may ask again later
        return;
    }
    switch (o.subCmd) {
        case 1: s->UpdateRoleInfo(); break;
        case 2: s->OnResponceBuysTili(); break;
        case 3: s->OnResponceRecoverTili(); break;
        case 4: s->OnResponcePvpUpdata(); break;
        default: break;
    }
}

void routePet(const Outcome& o) {
    MessageListenerServices* s = services();
    if (o.subCmd == 4) {
        s->OnResponcePetLevelUp(o.append1);  // whatever the result
        return;
    }
    if (!o.ok) {
        if (o.subCmd == 1) s->OnResponcePetBirthRefused();  // the login road's wait ends
        if (o.subCmd == 3) s->OnResponcePetXJRefused();  // the fusion's hold on pet refreshes ends
        return;
    }
    switch (o.subCmd) {
        case 1: s->OnResponcePetBirth(); break;
        case 2:
            s->OnResponcePetSkillUP();
            s->RemoveMask();
            break;
        case 3:
            s->OnResponcePetXJ();
            s->RemoveMask();
            break;
        case 5: s->OnResponcePetEquipment(); break;
        case 6: s->OnResponcePetSkillGH(); break;
        case 7: s->OnResponcePetSkillTQ(); break;
        default: break;
    }
}

// The kinds of battle request whose answer starts a battle: a stage battle,
// an arena challenge, a raid and a star-sky chapter.
bool startsBattle(int subCmd) { return subCmd == 1 || subCmd == 4 || subCmd == 7 || subCmd == 10; }

void routeBattle(const Outcome& o) {
    MessageListenerServices* s = services();
    if (o.subCmd == 3) {
        s->ResponseFormation(o.ok, o.append1);  // whatever the result
        return;
    }
    // Such an answer counts only for the client's own request: a server sends
    // it for no other, and from anywhere else it would start a battle.
    if (startsBattle(o.subCmd) && !s->AcceptBattleAnswer(o.subCmd, o.ok)) return;
    if (!o.ok) return;
    switch (o.subCmd) {
        case 1: s->EnterBattle(); break;
        case 4:
            s->RemoveMask();
            s->BattleStarPVP();
            break;
        case 5:
            s->RemoveMask();
            s->ResponsePvpUpdata();
            break;
        case 7:
            s->RemoveMask();
            if (o.append1 == 1) s->OpenBattleLC();
            break;
        case 8: s->RemoveMask(); break;
        case 9: s->OnResponseQueSLXK(); break;
        case 10: s->OpenBattleStarrySky(); break;
        case 11:
            s->RemoveMask();
            if (s->GetSLXKResult() <= 0) s->OnResponceSLXKQueRES();
            break;
        case 12: s->OnResponceSLXKQueRST(); break;
        case 13: s->OnResponceSLXKQueCondRefresh(); break;
        default: break;
    }
}

void routeRepository(const Outcome& o) {
    MessageListenerServices* s = services();  // whatever the result
    switch (o.subCmd) {
        case 2: s->OnReinforceEquipmentUpdate(); break;
        case 3:
            s->OnResponceEquipRL();
            s->RemoveMask();
            break;
        case 4:
            s->OnResponceHunyuRL();
            s->RemoveMask();
            break;
        case 5: s->OnResponceEmbeddedHunyu(); break;
        case 6: s->OnResponceRemoveHunyu(); break;
        case 7: s->OnResponceRemoveBagGoods(); break;
        case 8: s->OnResponceGoCangkuUpdata(); break;
        default: break;
    }
}

void routeMall(const Outcome& o) {
    if (!o.ok) return;
    MessageListenerServices* s = services();
    switch (o.subCmd) {
        case 1: s->RefreshBoughtGoods(); break;
        case 2: s->OnResponceMysteriousBuy(); break;
        case 3: s->OnResponceMysteriousRefresh(); break;
        case 4: s->OnResponceMysteriousAutoRefresh(); break;
        default: break;
    }
}

void routeTask(const Outcome& o) {
    if (!o.ok) return;
    MessageListenerServices* s = services();
    switch (o.subCmd) {
        case 1: s->OnResponceTaskRW(); break;
        case 2: s->OnResponceRest(); break;
        case 3: s->OnResponceJinGong(); break;
        default: break;
    }
}

void route(const Outcome& o) {
    MessageListenerServices* s = services();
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
            if (o.ok && o.subCmd == 1) s->OnResponceSuipianHC();
            break;
        case PACKET_ID_MALL_QUE:
            routeMall(o);
            break;
        case PACKET_ID_LOTTERY_QUE:
            s->OnResponseLottery(o.ok);
            break;
        case PACKET_ID_TASK_QUE:
            routeTask(o);
            break;
        case PACKET_ID_ROLE_SKILL_QUE:
            if (!o.ok) break;
            if (o.subCmd == 1) s->OnResponceXiulianJD();
            if (o.subCmd == 2) s->OnResponceXiulianXD();
            break;
        case PACKET_ID_CD_KEY:
            s->OnResponceKeyGift(o.append1, o.ok);
            break;
        default:
            break;  // a friend request (1140) and every other request: the text alone
    }
}

}  // namespace

bool MessageListener::OnResponse_CltInfoResult(const void* body, int length) {
    cl::CltInfoResult info;
    if (!ParseBody(info, body, length, PACKET_ID_INFO_RESULT)) return false;
    Outcome o{static_cast<int>(info.msg_cmd()), static_cast<int>(info.sub_cmd()), static_cast<int>(info.result()),
              static_cast<int>(info.append1()), info.result() == 0};
    if (!o.ok) {
        eng::log("[ERROR] ERROE CODE[msg_cmd:%d result:%d sub_cmd:%d]", o.msgCmd, o.result, o.subCmd);
        services()->RemoveMask();
    }
    // The role list and the registration handle their codes themselves.
    const std::string text = GetErrorTipsString(o.result);
    if (!text.empty() && o.msgCmd != PACKET_ID_GET_ROLE_QUE && o.msgCmd != PACKET_ID_REGISTER_QUE) {
        services()->ShowToast(text);
    }
    route(o);
    return true;
}
