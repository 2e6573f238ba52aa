#pragma once
// What the login facade asks of the account screens above it: the screens it
// fills or closes when they are open (the guide battle goes through
// `cvGuideBattlePort`). The account screens register the answer at static
// initialisation; without one every call does nothing.
#include <string>

namespace eng {
class Array;
}

class cvLoginServices {
public:
    virtual ~cvLoginServices() = default;

    // Closes the registration screen when it is open.
    virtual void CloseRegistrationScreen() {}
    // Fills the account screen's account and password boxes when it is open.
    virtual void FillAccountForm(const std::string& /*account*/, const std::string& /*password*/) {}
    // Hands a server list to the first-generation server list screen when it is open.
    virtual void ShowServerList(eng::Array*) {}

    // Not owned; null restores the do-nothing services.
    static void Register(cvLoginServices* services);
    // The registered services, or the do-nothing ones; never null.
    static cvLoginServices* Get();
};
