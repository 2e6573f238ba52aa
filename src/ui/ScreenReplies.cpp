// The screens' part of the response dispatch: a result's text as a toast and
// the removal of the loading mask, both the UI framework's own. Registered at
// static initialisation; main thread.
#include "network/ScreenReplyPort.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

class ScreenReplies : public ScreenReplyPort {
public:
    ScreenReplies() { ScreenReplyPort::Register(this); }
    ~ScreenReplies() override {
        if (ScreenReplyPort::Get() == this) ScreenReplyPort::Register(nullptr);
    }

    void ShowToast(const std::string& text) override { kxUIMgr::EchoMessage(text); }
    void RemoveMask() override { kxLoadingControl::RemoveMask(); }
};

ScreenReplies g_screenReplies;

}  // namespace
