#pragma once
// One mail of the server framework's mailbox: opened and attachment flags,
// the 64-bit mail id, title, content, sender and time, and the attachments.
#include <cstdint>
#include <string>

#include "engine/Ref.h"

namespace eng {
class Dictionary;
}
namespace solvane {
class MailInfo;
}

class Mail : public eng::Ref {
public:
    static Mail* create();
    ~Mail() override;
    bool init() { return true; }

    // The fields of the framework's mail; a mail whose attachment holds at
    // least one unit gets a new empty attachment dictionary.
    void setMailInfo(const solvane::MailInfo& info);
    // "attach_open.png" / "attach_close.png" with an attachment, else
    // "normal_open.png" / "normal_close.png", by whether it was opened.
    std::string GetIconImageFile() const;
    // No attachment any more.
    void ClearAttaches();

    bool IsOpened() const { return mOpened; }
    bool HasAttachment() const { return mHasAttachment; }
    int64_t GetMailId() const { return mMailId; }
    const std::string& GetTitle() const { return mTitle; }
    const std::string& GetContent() const { return mContent; }
    const std::string& GetSenderName() const { return mSenderName; }
    const std::string& GetTime() const { return mTime; }
    eng::Dictionary* GetAttachments() const { return mAttachments; }

protected:
    Mail() = default;

    bool mOpened = false;
    bool mHasAttachment = false;
    bool mSelected = false;  // cleared by setMailInfo, not read
    int64_t mMailId = 0;
    std::string mTitle;
    std::string mContent;
    std::string mSenderName;
    std::string mTime;
    eng::Dictionary* mAttachments = nullptr;  // retained, or none
};
