// The settings actions' answer to the settings screen and the GM console: the
// change of role and the console's command. Registered at static
// initialisation; main thread.
#include "screens/home/kxSettingSys.h"
#include "ui/kxSystemMenuSettingsPort.h"

namespace {

class SystemMenuSettingsAnswers : public kxSystemMenuSettingsPort {
public:
    SystemMenuSettingsAnswers() { kxSystemMenuSettingsPort::Register(this); }
    ~SystemMenuSettingsAnswers() override {
        if (kxSystemMenuSettingsPort::Get() == this) kxSystemMenuSettingsPort::Register(nullptr);
    }

    void ChangeRole() override { kxSettingSys::DoChangeRole(); }
    void ExecuteCmd(const std::string& command) override { kxSettingSys::DoExecuteCmd(command); }
};

SystemMenuSettingsAnswers g_systemMenuSettingsAnswers;

}  // namespace
