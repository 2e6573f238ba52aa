// The bag's answer to the item information popup the battle, map and home
// screens open. Registered at static initialisation; main thread.
#include "screens/bag/cvItemInfoPanel.h"
#include "ui/kxItemInfoPort.h"

namespace {

class ItemInfoAnswer : public kxItemInfoPort {
public:
    ItemInfoAnswer() { kxItemInfoPort::Register(this); }
    ~ItemInfoAnswer() override {
        if (kxItemInfoPort::Get() == this) kxItemInfoPort::Register(nullptr);
    }

    void ShowItemInfo(int itemId) override { cvItemInfoPanel::Open(itemId); }
};

ItemInfoAnswer g_itemInfoAnswer;

}  // namespace
