/*
 * Decides whether a server message may go on to its handler, by checking it against the requests
 * still waiting for an answer. A fixed table says for each listed message id whether it comes on
 * its own or answers a certain request; AwaitedAnswers holds which requests are waiting. Admit
 * looks up the rows of an id and either lets the message through, offers it to the waiting
 * requests, or, for a general result, reads the request from the message body. What no request
 * waits for is logged and dropped. Two further checks compare the table with the listener's
 * handlers in both directions.
 */
#include "network/AnswerTable.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "network/MessageNames.h"
#include "network/PacketId.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"

namespace {

constexpr int kAny = AwaitedAnswers::kAnySubCmd;

// beforeSuccess marks a reply that has to arrive before its request's successful result;
// cameBeforeItsReply enforces it.
AnswerRow answer(int messageId, int requestId, int subCmd, bool beforeSuccess = false) {
    return AnswerRow{messageId, AnswerKind::kAnswer, requestId, subCmd, beforeSuccess};
}

// The request fields are filler: Admit lets such a row through before reading them.
AnswerRow ofItsOwn(int messageId) { return AnswerRow{messageId, AnswerKind::kOnItsOwn, 0, 0, false}; }

// Rows must stand in ascending order of message id, because rowsOf searches them by halving and
// nothing sorts them. An id may have several rows, one for each request it can answer, as
// PACKET_ID_FIND_LIST does; they must be neighbours and of the same kind, since Admit takes the
// kind from the first.
std::vector<AnswerRow> makeRows() {
    return {
        answer(PACKET_ID_INFO_RESULT, AnswerTable::kNamedInResult, kAny),
        // The login road: each reply comes before its request's result.
        answer(PACKET_ID_ASK_LOGIN_REP, PACKET_ID_ASK_LOGIN_QUE, kAny, true),
        ofItsOwn(PACKET_ID_MYSTERIOUS_BUSINESSMAN_UPDATE),
        answer(PACKET_ID_GET_ROLE_REP, PACKET_ID_GET_ROLE_QUE, kAny),
        answer(PACKET_ID_CREATE_ROLE_REP, PACKET_ID_CREATE_ROLE, kAny),
        answer(PACKET_ID_ROLE_INFO, PACKET_ID_ROLE_LOGIN_QUE, kAny),  // the role that has just entered
        ofItsOwn(PACKET_ID_ATTR_UPDATE),       // whenever attributes change
        ofItsOwn(PACKET_ID_USER_SIMPLE_REP),   // the client never asks for it
        ofItsOwn(PACKET_ID_PET),
        ofItsOwn(PACKET_ID_PET_UPDATE),
        answer(PACKET_ID_PET_FUSE_REP, PACKET_ID_PET_QUE, cl::PET_TYPE_QUE_XJ),
        ofItsOwn(PACKET_ID_CHAPTER_UPDATE),
        answer(PACKET_ID_BATTLE_REP, PACKET_ID_BATTLE_QUE, cl::BATTLE_TYPE_JL),
        answer(PACKET_ID_MATCH_ROLE, PACKET_ID_BATTLE_QUE, cl::BATTLE_TYPE_PP),
        answer(PACKET_ID_CHALLENGE, PACKET_ID_BATTLE_QUE, cl::BATTLE_TYPE_PK),
        ofItsOwn(PACKET_ID_PVP_LOG_UPDATE),
        // A raid in a team hears of its opponent after its request's result,
        // once matched; only the open match screen, not yet matched, takes it.
        ofItsOwn(PACKET_ID_ROBBERY_PET),
        ofItsOwn(PACKET_ID_ROBBERY_REP),
        ofItsOwn(PACKET_ID_GOODS_UPDATE),
        ofItsOwn(PACKET_ID_EQUIPMENT_UPDATE),
        answer(PACKET_ID_EQUIPMENT_SMELTING_REP, PACKET_ID_REPOSITORY_QUE, cl::REPOSITORY_TYPE_QUE_EQUIPMENT_SMELTING),
        answer(PACKET_ID_SOUL_JADE_SMELTING_REP, PACKET_ID_REPOSITORY_QUE, cl::REPOSITORY_TYPE_QUE_SOUL_JADE_SMELTING),
        answer(PACKET_ID_COMBINE_REP, PACKET_ID_COMBINE_QUE, cl::COMBINE_TYPE_QUE_FRAGMENT),
        ofItsOwn(PACKET_ID_PRODUCT_UPDATE),
        ofItsOwn(PACKET_ID_LOTTERY_UPDATE),
        answer(PACKET_ID_DRAW_PET_REP, PACKET_ID_LOTTERY_QUE, kAny),
        ofItsOwn(PACKET_ID_FRIEND_UPDATE),
        ofItsOwn(PACKET_ID_INVITE_LIST),  // another player's invitation
        answer(PACKET_ID_SEEK_LIST, PACKET_ID_FRIEND_QUE, cl::FRIEND_TYPE_SEEK),
        answer(PACKET_ID_FIND_LIST, PACKET_ID_FRIEND_QUE, cl::FRIEND_TYPE_FIND1),  // by name
        answer(PACKET_ID_FIND_LIST, PACKET_ID_FRIEND_QUE, cl::FRIEND_TYPE_FIND2),  // by id
        ofItsOwn(PACKET_ID_TASK_UPDATE),
        ofItsOwn(PACKET_ID_ROLE_SKILL_UPDATE),
        ofItsOwn(PACKET_ID_ROLE_SKILL_DATA),
        ofItsOwn(PACKET_ID_TRADE_MARKET_UPDATE),
        ofItsOwn(PACKET_ID_CONSTELLATION_UPDATE),
        ofItsOwn(PACKET_ID_STAR_CHAPTER_UPDATE),
        answer(PACKET_ID_Starry_sky_REP, PACKET_ID_BATTLE_QUE, cl::BATTLE_TYPE_SLXK_RES),
        ofItsOwn(PACKET_ID_TOP_UPDATE),  // the client sends no request for them
    };
}

// Keeps a null name from reaching a "%s" in the log.
const char* nameOr(const char* name, const char* otherwise) { return name ? name : otherwise; }

// The answer `answerId` (for the request `requestId`, `subCmd`) came with no
// request of its kind waiting, and is dropped.
void logDropped(int answerId, int requestId, int subCmd) {
    const char* answer = nameOr(FindServerMessageName(answerId), "message");
    // The wildcard is written out in words, so its marker value is not mistaken for a real sub
    // command.
    const std::string which = subCmd == kAny ? std::string("any sub_cmd") : "sub_cmd " + std::to_string(subCmd);
    eng::log("[WARN] network: a %s (%d) for the %s (%d, %s) came but no such request waits for it; dropped", answer,
             answerId, nameOr(FindRequestMessageName(requestId), "request"), requestId, which.c_str());
}

// The rows of one message id.
std::pair<std::vector<AnswerRow>::const_iterator, std::vector<AnswerRow>::const_iterator> rowsOf(int messageId) {
    const std::vector<AnswerRow>& rows = AnswerTable::Rows();
    // The comparison looks at the message id alone, so the other fields of the probe do not
    // matter. An id without rows gives an empty range, with both ends equal.
    return std::equal_range(rows.begin(), rows.end(), AnswerRow{messageId, AnswerKind::kAnswer, 0, 0, false},
                            [](const AnswerRow& a, const AnswerRow& b) { return a.messageId < b.messageId; });
}

// A result of the request (requestId, subCmd), a success, before the reply
// that must come first: not the answer, its request goes on waiting.
bool cameBeforeItsReply(int requestId, int subCmd) {
    // A successful login result arriving before PACKET_ID_ASK_LOGIN_REP is the case held back
    // here. Rows without the flag are skipped, so results of other requests pass.
    for (const AnswerRow& row : AnswerTable::Rows()) {
        if (!row.beforeSuccess || row.requestId != requestId) continue;
        if (row.subCmd != kAny && row.subCmd != subCmd) continue;
        if (AwaitedAnswers::HadReply(row.messageId, requestId, subCmd)) continue;
        eng::log("[WARN] network: a CltInfoResult (%d) for the %s (%d, sub_cmd %d) came before its %s (%d); dropped",
                 PACKET_ID_INFO_RESULT, nameOr(FindRequestMessageName(requestId), "request"), requestId, subCmd,
                 nameOr(FindServerMessageName(row.messageId), "reply"), row.messageId);
        return true;
    }
    return false;
}

bool admitResult(const void* body, int length) {
    cl::CltInfoResult info;
    // A null body is accepted only with length zero, which is a valid empty message; a negative
    // length never reaches the parser.
    const bool readable = length >= 0 && (body != nullptr || length == 0);
    if (!readable || !info.ParseFromArray(body, length)) return true;  // its handler logs and drops it
    const int requestId = static_cast<int>(info.msg_cmd());
    const int subCmd = static_cast<int>(info.sub_cmd());
    if (AwaitedAnswers::Waits(requestId, subCmd)) {
        // Tested before Result is called, so a success that came too early does not settle the
        // request. A failure needs no earlier reply: a refused login passes straight on.
        if (info.result() == 0 && cameBeforeItsReply(requestId, subCmd)) return false;
        return AwaitedAnswers::Result(requestId, subCmd);
    }
    logDropped(PACKET_ID_INFO_RESULT, requestId, subCmd);
    return false;
}

}  // namespace

// Built on the first call and never freed, so the rows and the iterators into them stay valid even
// while other statics are destroyed at exit.
const std::vector<AnswerRow>& AnswerTable::Rows() {
    static const std::vector<AnswerRow>* rows = new std::vector<AnswerRow>(makeRows());
    return *rows;
}

// True hands the message to its handler, false drops it. An id without a row is let through, so a
// forgotten row does not block a message; IdsWithoutRow finds such ids.
bool AnswerTable::Admit(int msgCmd, const void* body, int length) {
    const auto rows = rowsOf(msgCmd);
    if (rows.first == rows.second) return true;
    if (rows.first->kind == AnswerKind::kOnItsOwn) return true;
    // A general result can belong to any request, so its row cannot name one and the body has to
    // be read.
    if (rows.first->requestId == kNamedInResult) return admitResult(body, length);
    // The first row whose request takes the reply wins. A PACKET_ID_FIND_LIST is offered to the
    // search by name first, then to the one by id.
    for (auto row = rows.first; row != rows.second; ++row) {
        if (AwaitedAnswers::Reply(msgCmd, row->requestId, row->subCmd)) return true;
    }
    // With a single row its own sub command is logged; with several, no one of them can be singled
    // out, so the line says "any sub_cmd".
    logDropped(msgCmd, rows.first->requestId, std::next(rows.first) == rows.second ? rows.first->subCmd : kAny);
    return false;
}

std::vector<int> AnswerTable::IdsWithoutRow(const MessageListener& listener) {
    std::vector<int> ids;
    for (int id = MessageListener::kFirstMsgCmd; id <= MessageListener::kLastMsgCmd; ++id) {
        // OnMsgDefault stands for an id that has no handler of its own, so it needs no row. Both
        // ends of the id range are included.
        if (listener.GetMsgContext(id) == &MessageListener::OnMsgDefault) continue;
        const auto rows = rowsOf(id);
        if (rows.first == rows.second) ids.push_back(id);
    }
    return ids;
}

std::vector<int> AnswerTable::RowsWithoutHandler(const MessageListener& listener) {
    std::vector<int> ids;
    for (const AnswerRow& row : Rows()) {
        if (listener.GetMsgContext(row.messageId) != &MessageListener::OnMsgDefault) continue;
        // Rows of one id are neighbours, so comparing with the last id added is enough to report
        // each id once.
        if (ids.empty() || ids.back() != row.messageId) ids.push_back(row.messageId);
    }
    return ids;
}
