// The screens' part of the response dispatch: a result's text as a toast,
// the removal of the loading mask and whether it is up, all the UI
// framework's own. Registered at static initialisation; main thread.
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
    bool MaskShown() override { return kxLoadingControl::IsShown(); }
};

ScreenReplies g_screenReplies;

}  // namespace
