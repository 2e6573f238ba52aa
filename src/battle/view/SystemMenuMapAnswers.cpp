// The battle map's answer to the settings screen: the music hook and the
// enter request. Registered at static initialisation; main thread.
#include "battle/view/kxGameMap.h"
#include "ui/kxSystemMenuMapPort.h"

namespace {

class SystemMenuMapAnswers : public kxSystemMenuMapPort {
public:
    SystemMenuMapAnswers() { kxSystemMenuMapPort::Register(this); }
    ~SystemMenuMapAnswers() override {
        if (kxSystemMenuMapPort::Get() == this) kxSystemMenuMapPort::Register(nullptr);
    }

    void EnableBackGroundMusic(bool on) override { kxGameMap::EnableBackGroundMusic(on); }
    void EnterMapRequest(int mapId, int arg) override { kxGameMap::OnEnterMapRequest(mapId, arg); }
};

SystemMenuMapAnswers g_systemMenuMapAnswers;

}  // namespace
