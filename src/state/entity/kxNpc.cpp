/*
 * Creates npcs, fills them from a server message and shows them on a layer. Create hands out an
 * autoreleased npc, FromBasicMessage copies the message's ids, name, entry point and direction
 * into it, and EnableActor builds its nodes. Stand goes through the animation port.
 */
#include "state/entity/kxNpc.h"

#include "engine/Node.h"
#include "state/entity/kxActionAnimationPort.h"
#include "svcommon/protos/playing_in_world_info.pb.h"

namespace {
constexpr actorType_t kNpc = 1;
}  // namespace

kxNpc* kxNpc::Create() {
    kxNpc* npc = new kxNpc;
    if (!npc->init()) {
        // Deleted directly, because autorelease has not been called yet.
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    return npc;
}

kxNpc::kxNpc() { m_actorType = kNpc; }

// The animation manager plays the stand action (state 0, the current
// movement of state 0, facing down).
bool kxNpc::Stand() {
    kxActionAnimationPort::Run(this, 0, CalActionTid(0), eng::Point(0.0f, -1.0f));
    return true;
}

void kxNpc::Update(float) {
    CheckPosition();
}

eng::Node* kxNpc::EnableActor(eng::Node* layer) {
    eng::Node* handle = BuildHandleAndSprite(layer);
    // No handle means nothing to size; the null goes back to the caller.
    if (handle) handle->setContentSize(GetResPicSize());
    return handle;
}

void kxNpc::FromBasicMessage(const solvane::Npc& message) {
    m_actorId = message.id();
    m_npcTableId = message.npc_id();
    m_actorTid = message.npc_id();
    m_npcName = message.npc_name();
    m_npcTeamId = message.team_id();
    eng::Point entry(message.entry().x(), message.entry().y());
    // One entry point serves as both the current and the born position.
    SetHandleNodePosition(entry);
    setBornPosition(entry);
    SetDirection(static_cast<actorDir_t>(message.direction()));
    LoadNpcLocalData();
}

std::string kxNpc::ToString() const {
    return "NPC:[ID:[" + std::to_string(m_actorId) + "], Name:[" + m_npcName + "]]";
}
