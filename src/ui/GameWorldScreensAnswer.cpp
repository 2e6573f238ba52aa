// The UI framework's answer to the game world: the stage change's close of
// every screen, the message box and the game layer's touch. Registered at
// static initialisation; main thread.
#include "flow/GameWorldScreensPort.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUIMgr.h"

namespace {

class GameWorldScreensAnswer : public GameWorldScreensPort {
public:
    GameWorldScreensAnswer() { GameWorldScreensPort::Register(this); }
    ~GameWorldScreensAnswer() override {
        if (GameWorldScreensPort::Get() == this) GameWorldScreensPort::Register(nullptr);
    }

    void CloseAllScreens() override { kxUIMgr::CloseAllUI(); }
    bool ShowMessageBox(const std::string& text, const std::string& title) override {
        return kxUIMgr::ShowMessageBox(title, text);
    }
    void CleanupTouchPos() override { kxGameLayer::GetInst()->CleanupTouchPos(); }
};

GameWorldScreensAnswer g_gameWorldScreensAnswer;

}  // namespace
