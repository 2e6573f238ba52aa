/*
 * Copies a protobuf mail into plain members and derives the list icon from the two flags.
 */
#include "screens/mail/Mail.h"

#include "engine/Dictionary.h"
#include "svcommon/protos/mail_operation.pb.h"

Mail* Mail::create() { return eng::initAndAutorelease(new Mail); }

Mail::~Mail() { eng::releaseAndClear(mAttachments); }

void Mail::setMailInfo(const solvane::MailInfo& info) {
    mSelected = false;
    mMailId = info.mail_id();
    mOpened = info.is_open();
    mHasAttachment = info.has_attachment();
    mTitle = info.title();
    mContent = info.content();
    mSenderName = info.from_name();
    mTime = info.time();
    // Created empty. An info without units leaves the dictionary from an earlier call in place.
    if (info.attachment().attachment_unit_size() > 0) eng::assignRetained(mAttachments, eng::Dictionary::create());
}

std::string Mail::GetIconImageFile() const {
    if (mHasAttachment) return mOpened ? "attach_open.png" : "attach_close.png";
    return mOpened ? "normal_open.png" : "normal_close.png";
}

void Mail::ClearAttaches() {
    // Flag and dictionary go together, so the icon name falls back to the "normal_" pair.
    mHasAttachment = false;
    eng::releaseAndClear(mAttachments);
}
