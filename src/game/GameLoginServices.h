#pragma once
// What the login facade asks of the layers above it, answered by the battle
// facade and the account screens, which only the game sees both of:
// registered by the root node.
#include "core/cvLoginServices.h"

class GameLoginServices : public cvLoginServices {
public:
    static GameLoginServices* GetInst();

    void OpenGuideBattle() override;
    void CloseRegistrationScreen() override;
    void FillAccountForm(const std::string& account, const std::string& password) override;
    void ShowServerList(eng::Array* servers) override;

private:
    GameLoginServices() = default;
};
