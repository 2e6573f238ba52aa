#pragma once
// Shows the battle engine's events on the battle screen.
#include "battle/ai/Notification.h"

class ClientNotification : public ai::Notification {
public:
    static ClientNotification* Instance();

private:
    ClientNotification() = default;
};
