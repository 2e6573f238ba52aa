#include "battle/view/ClientLoader.h"

#include "core/utils/PlaceholderCalls.h"

ClientLoader* ClientLoader::Instance() {
    static ClientLoader* instance = new ClientLoader;
    return instance;
}

int ClientLoader::Load(ai::BattleEngine* engine) {
    (void)engine;
    RecordPlaceholderCall("ClientLoader::Load");
    return 1;
}
