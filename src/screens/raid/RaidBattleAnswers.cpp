// The raid's answer to what the battle facade asks of its team match screen.
// Registered at static initialisation; main thread.
#include "battle/view/BattleScreens.h"
#include "battle/view/kxRaidScreensPort.h"
#include "screens/raid/cvMatchLayer.h"
#include "ui/kxUIMgr.h"

namespace {

class RaidBattleAnswers : public kxRaidScreensPort {
public:
    RaidBattleAnswers() { kxRaidScreensPort::Register(this); }
    ~RaidBattleAnswers() override {
        if (kxRaidScreensPort::Get() == this) kxRaidScreensPort::Register(nullptr);
    }

    void OpenMatchLayer() override { battle_screens::OpenByName("cvMatchLayer"); }
    void ShowMatchOpponent(cvPet* pet) override {
        if (cvMatchLayer* match = kxUIMgr::FindUI<cvMatchLayer>()) match->ShowOtherInfo(pet);
    }
};

RaidBattleAnswers g_raidBattleAnswers;

}  // namespace
