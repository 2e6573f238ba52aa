#pragma once
// Dispatch of received messages by id, and the texts of result codes. One
// handler per message id from 1000 to 1360; an id without a registered
// handler reaches OnMsgDefault, which does nothing. Before a handler runs,
// the answer table (AnswerTable) admits the message: an answer only while
// the client's request of its kind waits. Each registered handler
// parses the body as its message and hands it to the part that consumes it,
// each through its own port (LoginReplyPort, PlayerReplyPort,
// MainSceneReplyPort, BattleReplyPort, FriendReplyPort, ScreenReplyPort);
// the generic result shows its code's text and routes the outcome to
// whoever sent the request. A body that does not parse is logged and
// dropped. Everything here runs on the main thread, from the per-frame pump
// of the message manager.
#include <array>
#include <string>

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

class MessageListener {
public:
    // A handler gets the message body and its length; it answers false when
    // the body does not parse as its message.
    using Handler = bool (*)(const void* body, int length);

    static constexpr int kFirstMsgCmd = 1000;
    static constexpr int kLastMsgCmd = 1360;
    static constexpr int kMsgCount = kLastMsgCmd - kFirstMsgCmd + 1;  // 361

    // IniMsgSize, then Register. Runs once, at load, for g_MsgListener.
    MessageListener();
    ~MessageListener();

    MessageListener(const MessageListener&) = delete;
    MessageListener& operator=(const MessageListener&) = delete;

    // Sets every one of the 361 entries to OnMsgDefault. Main thread.
    void IniMsgSize();
    // Stores the handler of msg_cmd for 1000 <= msg_cmd <= 1360; other ids
    // (and a null handler) are ignored. Main thread.
    void SetMsgContext(int msg_cmd, Handler handler);
    // The handler of msg_cmd, or null for an id outside 1000 to 1360. Main thread.
    Handler GetMsgContext(int msg_cmd) const;
    // Calls the handler of msg_cmd and answers its result, once the answer
    // table admits the message (an answer only while its request waits); an
    // id outside 1000 to 1360, or a message dropped, calls nothing and
    // answers true. Main thread.
    bool OnRecv(int msg_cmd, const void* body, int length);
    // Fills the handler table with the 38 handlers below. Main thread
    // (static initialisation).
    void Register();
    // At shut-down: nothing to release. Main thread.
    void Release();

    // The handler of every id without one of its own: does nothing.
    static bool OnMsgDefault(const void* body, int length);

    // The handlers of the server messages, registered under their ids.
    static bool OnResponse_CltInfoResult(const void* body, int length);                    // 1000
    static bool OnResponse_CltAskLoginRep(const void* body, int length);                   // 1021
    static bool OnResponse_CltMysteriousBusinessmanUpdate(const void* body, int length);   // 1022
    static bool OnResponse_CltGetRoleRep(const void* body, int length);                    // 1023
    static bool OnResponse_CltCreateRoleRep(const void* body, int length);                 // 1025
    static bool OnResponse_CltRoleInfo(const void* body, int length);                      // 1027
    static bool OnResponse_CltAttrUpdate(const void* body, int length);                    // 1029
    static bool OnResponse_PACKET_ID_USER_SIMPLE_REP(const void* body, int length);        // 1031
    static bool OnResponse_CltPet(const void* body, int length);                           // 1040
    static bool OnResponse_CltPetUpdate(const void* body, int length);                     // 1041
    static bool OnResponse_CltPetFuseRep(const void* body, int length);                    // 1042
    static bool OnResponse_CltChapterUpdate(const void* body, int length);                 // 1060
    static bool onResponse_PACKET_ID_BATTLE_REP(const void* body, int length);             // 1062
    static bool OnResponse_CltMatchRole(const void* body, int length);                     // 1063
    static bool OnResponse_CltChallenge(const void* body, int length);                     // 1064
    static bool OnResponse_CltPvpLogUpdate(const void* body, int length);                  // 1065
    static bool OnResponse_CltRobberyPet(const void* body, int length);                    // 1066
    static bool OnResponse_CltRobberyRep(const void* body, int length);                    // 1067
    static bool OnResponse_CltGoods(const void* body, int length);                         // 1080
    static bool OnResponse_CltEquipmentUpdate(const void* body, int length);               // 1081
    static bool OnResponse_CltEquipmentSmeltingRep(const void* body, int length);          // 1083
    static bool OnResponse_CltSoulJadeSmeltingRep(const void* body, int length);           // 1084
    static bool OnResponse_CltCombineRep(const void* body, int length);                    // 1101
    static bool OnResponse_CltProductUpate(const void* body, int length);                  // 1120
    static bool OnResponse_CltLotteryUpdate(const void* body, int length);                 // 1130
    static bool OnResponse_CltDrawPetRep(const void* body, int length);                    // 1132
    static bool OnResponse_PACKET_ID_FRIEND_UPDATE(const void* body, int length);          // 1141
    static bool OnResponse_CltUint32ListForInvite(const void* body, int length);           // 1142
    static bool OnResponse_CltUint32ListForSeek(const void* body, int length);             // 1143
    static bool OnResponse_CltUint32ListForFind(const void* body, int length);             // 1144
    static bool OnResponse_CltTaskUpdate(const void* body, int length);                    // 1160
    static bool OnResponse_CltRoleSkillUpdate(const void* body, int length);               // 1180
    static bool OnResponse_CltRoleSkillData(const void* body, int length);                 // 1181
    static bool OnResponse_CltTradeMarketUpdate(const void* body, int length);             // 1201
    static bool OnResponse_CltCltConstellationUpdate(const void* body, int length);        // 1320
    static bool OnResponse_CltStarChapterUpdate(const void* body, int length);             // 1321
    static bool onResponse_PACKET_ID_Starry_sky_REP(const void* body, int length);         // 1322
    static bool onResponse_CltTopUpdate(const void* body, int length);                     // 1340
    // Parses a repository request and answers whether it parsed; registered
    // for no id, so it never runs.
    static bool OnResponse_CltRepositoryQue(const void* body, int length);

    // The UI text key of a result code ("RET_LOGIN_VERSION" for 1003), or
    // an empty text for 0 and every code without a key. Main thread.
    static std::string GetErrorTipsKey(int code);
    // The text of the result code's key in the UI text table; empty for 0,
    // for every code without a key, and for a key the table lacks. Main thread.
    static std::string GetErrorTipsString(int code);

private:
    // Parses the body as `message`; false, with a log line naming the id and
    // the message, when it does not parse.
    static bool ParseBody(google::protobuf::Message& message, const void* body, int length, int msg_cmd);

    std::array<Handler, kMsgCount> handlers_;
};

// The one dispatcher, constructed at load time.
extern MessageListener g_MsgListener;
