// libFuzzer target: any bytes as the settings file in the writable folder,
// loaded by the settings store and the game's persisted settings.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "base/config/GameStore.h"
#include "engine/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = (fuzz::QuietLogs(), !fuzz::WritableFolder().empty());
    fuzz::WriteFile(fuzz::WritableFolder() + "UserDefault.xml", data, size);
    eng::UserDefault::destroyInstance();
    GameStore* store = GameStore::GetInst();
    store->LoadRMS();
    // Whatever the file held, the passwords are only ever held in MD5 form.
    if (!store->getLastLoginPassword().empty() && !GameStore::IsMd5Form(store->getLastLoginPassword())) {
        fuzz::Fail("settings", "a password not in MD5 form was taken from the file");
    }
    if (!store->getOneKeyPassword().empty() && !GameStore::IsMd5Form(store->getOneKeyPassword())) {
        fuzz::Fail("settings", "a quick-start password not in MD5 form was taken from the file");
    }
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    defaults->getFloatForKey("volume", 0.5f);
    defaults->getDoubleForKey("volume", 0.5);
    eng::UserDefault::destroyInstance();
    return 0;
}
