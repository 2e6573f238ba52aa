/*
 * Creates non-fighting actors and gives them just the nodes shared by actors; ticks change
 * nothing.
 */
#include "core/entity/kxNpc.h"

#include "core/utils/PlaceholderCalls.h"

namespace {
constexpr actorType_t kNpc = 1;
}

kxNpc* kxNpc::Create() {
    kxNpc* npc = new kxNpc;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    // Hands the reference from new to the autorelease pool, so a caller that keeps the actor must
    // retain it.
    npc->autorelease();
    return npc;
}

kxNpc::kxNpc() { m_actorType = kNpc; }

// Standing plays the stand animation, which comes with the animation manager.
bool kxNpc::Stand() {
    RecordPlaceholderCall("kxNpc::Stand");
    return true;
}

void kxNpc::Update(float dt) { (void)dt; }

eng::Node* kxNpc::EnableActor(eng::Node* layer) { return BuildHandleAndSprite(layer); }
