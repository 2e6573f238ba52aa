#include "network/MessageListener.h"

#include "core/table/kxCsvMgr.h"
#include "network/ResultCodes.h"

MessageListener g_MsgListener;

MessageListener::MessageListener() {
    IniMsgSize();
    Register();
}

MessageListener::~MessageListener() = default;

void MessageListener::IniMsgSize() {
    handlers_.fill(&MessageListener::OnMsgDefault);
}

void MessageListener::SetMsgContext(int msg_cmd, Handler handler) {
    if (handler == nullptr) return;
    // The id is checked before any arithmetic: an id near INT_MIN would overflow.
    if (msg_cmd < kFirstMsgCmd || msg_cmd > kLastMsgCmd) return;
    handlers_[static_cast<size_t>(msg_cmd - kFirstMsgCmd)] = handler;
}

bool MessageListener::OnRecv(int msg_cmd, const void* body, int length) {
    // Any 32-bit word may arrive as the id: it is checked before any arithmetic.
    if (msg_cmd < kFirstMsgCmd || msg_cmd > kLastMsgCmd) return true;
    return handlers_[static_cast<size_t>(msg_cmd - kFirstMsgCmd)](body, length);
}

void MessageListener::Register() {
    // The server messages get their handlers with the response dispatch;
    // until then every id reaches OnMsgDefault.
}

void MessageListener::Release() {}

bool MessageListener::OnMsgDefault(const void*, int) {
    return true;
}

std::string MessageListener::GetErrorTipsKey(int code) {
    const char* key = FindResultCodeKey(code);
    return key != nullptr ? std::string(key) : std::string();
}

std::string MessageListener::GetErrorTipsString(int code) {
    const char* key = FindResultCodeKey(code);
    if (key == nullptr) return std::string();
    return kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key)->text;
}
