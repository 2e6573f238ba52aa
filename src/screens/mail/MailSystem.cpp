/*
 * Checks mail responses and reports the outcome as a bool, with a toast for fetched attachments
 * and deletions. Every response handler passes through succeeded() first, so a failed response
 * builds no Mail and shows no toast. The class holds no state, and the Mail objects built from a
 * response are not handed to the caller.
 */
#include "screens/mail/MailSystem.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "network/Packet.h"
#include "screens/mail/Mail.h"
#include "svcommon/protos/mail_operation.pb.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {

// The framework's request is not defined: the packet stays empty and goes nowhere.
void dropEmptyPacket() { Packet packet; }

// Whether a response succeeded: a result that is set and OK. A response
// without a result is a failure, never taken for the zero of success.
template <class Response>
bool succeeded(const Response& response) {
    if (!response.has_result()) {
        eng::log("[ERROR] mail response %s without a result: taken as a failure",
                 response.GetDescriptor()->name().c_str());
        return false;
    }
    return response.result() == solvane::kOperationOK;
}

}  // namespace

void MailSystem::GetMailListRequest(int, int) { dropEmptyPacket(); }

void MailSystem::GetMailDetailRequest(Mail*) { dropEmptyPacket(); }

void MailSystem::GetMailAttachRequest(Mail*) { dropEmptyPacket(); }

std::vector<int64_t> MailSystem::DeleteMailRequest(eng::Array* mails) {
    std::vector<int64_t> ids;
    // A null array is treated like an empty one: the toast appears and the returned list is empty.
    if (!mails || mails->count() == 0) {
        kxUIMgr::EchoMessage(UiText("UI_Mail_PleaseSelect"));
        return ids;
    }
    for (eng::Ref* element : *mails) {
        // Elements that are not a Mail are skipped, so the result can be shorter than the array.
        if (Mail* mail = dynamic_cast<Mail*>(element)) ids.push_back(mail->GetMailId());
    }
    dropEmptyPacket();
    return ids;
}

bool MailSystem::GetMailListResponse(const solvane::GetMailListResponse& response) {
    if (!succeeded(response)) return false;
    // Array and mails are autoreleased and nothing here retains them beyond this call.
    eng::Array* mails = eng::Array::create();
    for (const solvane::MailInfo& info : response.mail_list()) {
        Mail* mail = Mail::create();
        mail->setMailInfo(info);
        mails->addObject(mail);
    }
    return true;
}

bool MailSystem::GetMailDetailResponse(const solvane::GetMailContentResponse& response) {
    if (!succeeded(response)) return false;
    Mail* mail = Mail::create();
    mail->setMailInfo(response.mailinfo());
    return true;
}

bool MailSystem::GetMailAttachResponse(const solvane::GetAttachmentResponse& response) {
    if (!succeeded(response)) return false;
    // The player check only decides about the toast; the result is true either way.
    if (ScreenKit::Player()) kxUIMgr::EchoMessage(UiText("UI_Mail_FetchAttachSucceed"));
    return true;
}

bool MailSystem::DeleteMailResponse(const solvane::DeleteMailResponse& response) {
    if (!succeeded(response)) return false;
    kxUIMgr::EchoMessage(UiText("UI_Mail_DeleteSucceed"));
    return true;
}
