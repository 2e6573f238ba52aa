// The shop's answer to the home screen's tip marks: whether the shop screen
// is open. Registered at static initialisation; main thread.
#include "screens/home/kxHomeLinksPort.h"
#include "screens/shop/cvStore40Layer.h"
#include "ui/kxUIMgr.h"

namespace {

class HomeLinksAnswer : public kxHomeLinksPort {
public:
    HomeLinksAnswer() { kxHomeLinksPort::Register(this); }
    ~HomeLinksAnswer() override {
        if (kxHomeLinksPort::Get() == this) kxHomeLinksPort::Register(nullptr);
    }

    bool IsShopOpen() override { return kxUIMgr::FindUI<cvStore40Layer>() != nullptr; }
};

HomeLinksAnswer g_homeLinksAnswer;

}  // namespace
