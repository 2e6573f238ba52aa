// The player's state's part of the response dispatch: each update message
// goes to the logged-in player (from the actor manager, through
// kxOwnerPlayerPort), the chapter records to InstanceSeverData and the
// star-chapter bonus to kxSkyLv. Without a logged-in player a player's
// message is dropped with a log line. Registered at static initialisation;
// main thread.
#include "engine/Log.h"
#include "network/PlayerReplyPort.h"
#include "state/entity/InstanceSeverData.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"

namespace {

// The logged-in player, or null (with a log line naming what is dropped).
kxPlayer* ownerFor(const char* what) {
    // The player is looked up for each message and no pointer is kept here, so a message after a
    // change of role reaches the player of that moment.
    kxPlayer* player = kxOwnerPlayerPort::OwnerPlayer();
    if (!player) eng::log("[INFO] MessageListener: no role is logged in; %s dropped", what);
    return player;
}

// Hands `message` to the logged-in player's `parse`; false when there is none.
template <class Owner, class Result, class Parameter, class Message>
bool toOwner(const char* what, Result (Owner::*parse)(Parameter), const Message& message) {
    // Owner is deduced on its own because a pointer to a method that kxPlayer inherits has the
    // type of the base class declaring it. Parameter is separate from Message so that methods
    // taking a const reference and methods taking a plain int both fit.
    kxPlayer* player = ownerFor(what);
    if (!player) return false;
    (player->*parse)(message);
    // True says that the message was handed over. The method's own result is discarded, so a
    // failure inside it does not show here.
    return true;
}

// Keeps no state of its own. Most overrides pass a method pointer and its name to toOwner; the
// name serves just the log line, so it must be kept in step with the pointer by hand.
// ParseTopList, SetChapterData and ParseStarryBonus take other routes.
class PlayerReplies : public PlayerReplyPort {
public:
    // The port is given a bare pointer to this object, which therefore has to live as long as
    // messages are dispatched.
    PlayerReplies() { PlayerReplyPort::Register(this); }
    ~PlayerReplies() override {
        // Clears the port only while it still points here; otherwise destroying this object would
        // unregister a receiver that was set later.
        if (PlayerReplyPort::Get() == this) PlayerReplyPort::Register(nullptr);
    }

    bool ParseRoleInfo(const cl::CltRoleInfo& info) override {
        return toOwner("ParseRoleInfo", &kxPlayer::ParseRoleInfo, info);
    }
    bool ParseAttrUpdate(const cl::CltAttrUpdate& update) override {
        return toOwner("ParseAttrUpdate", &kxPlayer::ParseAttrUpdate, update);
    }
    bool ParseCltMysteriousProductUpdate(const cl::CltOtherProductUpdate& update) override {
        return toOwner("ParseCltMysteriousProductUpdate", &kxPlayer::ParseCltMysteriousProductUpdate, update);
    }
    bool ParseCltUserSimpleUpdate(const cl::CltUserSimpleRep& reply) override {
        return toOwner("ParseCltUserSimpleUpdate", &kxPlayer::ParseCltUserSimpleUpdate, reply);
    }
    bool ParsePetInfo(const cl::CltPet& pet) override { return toOwner("ParsePetInfo", &kxPlayer::ParsePetInfo, pet); }
    bool ParsePetUpdate(const cl::CltPetUpdate& update) override {
        return toOwner("ParsePetUpdate", &kxPlayer::ParsePetUpdate, update);
    }
    // The argument is an id and not a message object; toOwner then deduces Message as int and
    // passes the value on.
    bool ShowNewPetXJ(int petId) override { return toOwner("ShowNewPetXJ", &kxPlayer::ShowNewPetXJ, petId); }
    bool ParseCltPvpLogUpdate(const cl::CltPvpLogUpdate& update) override {
        return toOwner("ParseCltPvpLogUpdate", &kxPlayer::ParseCltPvpLogUpdate, update);
    }
    bool ParseCltRobberyRep(const cl::CltRobberyRep& reply) override {
        return toOwner("ParseCltRobberyRep", &kxPlayer::ParseCltRobberyRep, reply);
    }
    bool ParseBagGoods(const cl::CltGoodsUpdate& update) override {
        return toOwner("ParseBagGoods", &kxPlayer::ParseBagGoods, update);
    }
    bool ParseBagEquipments(const cl::CltEquipmentUpdate& update) override {
        return toOwner("ParseBagEquipments", &kxPlayer::ParseBagEquipments, update);
    }
    bool ShowNewEquipXJ(int equipmentId) override {
        return toOwner("ShowNewEquipXJ", &kxPlayer::ShowNewEquipXJ, equipmentId);
    }
    bool ShowNewHunyuXJ(int goodsId) override { return toOwner("ShowNewHunyuXJ", &kxPlayer::ShowNewHunyuXJ, goodsId); }
    bool ParseFYSCombine(const cl::CltCombineRep& reply) override {
        return toOwner("ParseFYSCombine", &kxPlayer::ParseFYSCombine, reply);
    }
    bool ParseStoreHavedBuyCount(const cl::CltProductUpdate& update) override {
        return toOwner("ParseStoreHavedBuyCount", &kxPlayer::ParseStoreHavedBuyCount, update);
    }
    bool ParseCltLotteryUpdata(const cl::CltLotteryUpdate& update) override {
        return toOwner("ParseCltLotteryUpdata", &kxPlayer::ParseCltLotteryUpdata, update);
    }
    bool ParseCltUint32List(const cl::CltFriendUpdate& update) override {
        return toOwner("ParseCltUint32List", &kxPlayer::ParseCltUint32List, update);
    }
    bool OnParseCltTaskUpdate(const cl::CltTaskUpdate& update) override {
        return toOwner("OnParseCltTaskUpdate", &kxPlayer::OnParseCltTaskUpdate, update);
    }
    bool ParseCltRoleSkillUpdate(const cl::CltRoleSkillUpdate& update) override {
        return toOwner("ParseCltRoleSkillUpdate", &kxPlayer::ParseCltRoleSkillUpdate, update);
    }
    bool ParseRoleSkillData(const cl::CltRoleSkillData& data) override {
        return toOwner("ParseRoleSkillData", &kxPlayer::ParseRoleSkillData, data);
    }
    bool ParseCltTradeMarketUpdate(const cl::CltTradeMarketUpdate& update) override {
        return toOwner("ParseCltTradeMarketUpdate", &kxPlayer::ParseCltTradeMarketUpdate, update);
    }
    bool ParseCltStarrySkyUpdata(const cl::CltConstellationUpdate& update) override {
        return toOwner("ParseCltStarrySkyUpdata", &kxPlayer::ParseCltStarrySkyUpdata, update);
    }
    bool ParseCltSkyLvUpdata(const cl::CltStarChapterUpdate& update) override {
        return toOwner("ParseCltSkyLvUpdata", &kxPlayer::ParseCltSkyLvUpdata, update);
    }
    bool ParseTopList(const cl::CltTopUpdate& update) override {
        // Written out in place of toOwner because the receiver is the player's rank cache manager,
        // not the player itself. The null test has to stay ahead of the call through the player.
        kxPlayer* player = ownerFor("ParseTopList");
        if (!player) return false;
        player->GetRankCacheMgr()->parse_Top_List(update);
        return true;
    }
    // Chapter records live outside kxPlayer, so they are stored even while no role is logged in,
    // and there is no result to report.
    void SetChapterData(const cl::CltChapterUpdate& update) override { InstanceSeverData::GetInst()->SetData(update); }
    // A static call that needs no player here, so this message is not dropped by ownerFor either.
    void ParseStarryBonus(const cl::CltStarChapterBonus& bonus) override { kxSkyLv::ParseStarryBonus(bonus); }
};

// Its constructor does the registration, and no other code names it, so a linker taking this from
// a static library may leave it out unless told to keep it. Initialisation order between source
// files is not fixed: the constructor must not depend on another file's dynamically initialised
// global.
PlayerReplies g_playerReplies;

}  // namespace
