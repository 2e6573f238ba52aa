#include "battle/view/ClientNotification.h"

ClientNotification* ClientNotification::Instance() {
    static ClientNotification* instance = new ClientNotification;
    return instance;
}
