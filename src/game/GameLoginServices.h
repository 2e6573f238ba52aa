#pragma once
// What the login facade asks of the account screens above it: registered by
// the root node.
#include "core/cvLoginServices.h"

class GameLoginServices : public cvLoginServices {
public:
    static GameLoginServices* GetInst();

    void CloseRegistrationScreen() override;
    void FillAccountForm(const std::string& account, const std::string& password) override;
    void ShowServerList(eng::Array* servers) override;

private:
    GameLoginServices() = default;
};
