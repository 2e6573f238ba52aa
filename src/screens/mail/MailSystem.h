#pragma once
// The mail facade of the server framework's mail messages, all static. Its
// requests build an empty packet and send nothing; nothing calls its
// responses. Each response answers whether it succeeded.
#include <cstdint>
#include <vector>

namespace eng {
class Array;
}
namespace solvane {
class DeleteMailResponse;
class GetAttachmentResponse;
class GetMailContentResponse;
class GetMailListResponse;
}  // namespace solvane
class Mail;

class MailSystem {
public:
    static void GetMailListRequest(int pageIndex, int pageSize);
    static void GetMailDetailRequest(Mail* mail);
    static void GetMailAttachRequest(Mail* mail);
    // An empty array: the toast "UI_Mail_PleaseSelect". Otherwise the ids of
    // its mails (whole 64-bit ids) are collected and nothing is sent. The ids
    // collected, in order.
    static std::vector<int64_t> DeleteMailRequest(eng::Array* mails);

    // One Mail per entry of the list (then dropped).
    static bool GetMailListResponse(const solvane::GetMailListResponse& response);
    // A Mail of the reply's mail (then dropped).
    static bool GetMailDetailResponse(const solvane::GetMailContentResponse& response);
    // Success with a logged-in player: the toast "UI_Mail_FetchAttachSucceed".
    static bool GetMailAttachResponse(const solvane::GetAttachmentResponse& response);
    // Success: the toast "UI_Mail_DeleteSucceed".
    static bool DeleteMailResponse(const solvane::DeleteMailResponse& response);
};
