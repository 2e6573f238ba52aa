#pragma once
// An actor on a map: its id and kind, and the nodes that show it.
#include "core/entity/kxEntity.h"

namespace eng {
class Node;
}

class kxActor : public kxEntity {
public:
    ~kxActor() override;

    int getActorId() const { return m_actorId; }
    void setActorId(int id) { m_actorId = id; }
    int getActorType() const { return m_actorType; }
    void setActorType(int type) { m_actorType = type; }
    // The node that carries the actor on the map; null when it has none.
    eng::Node* getHandleNode() const { return m_handleNode; }
    void setHandleNode(eng::Node* node);
    eng::Node* getSpr() const { return m_sprite; }
    eng::Node* getShadow() const { return m_shadow; }

protected:
    kxActor() = default;

    int m_actorId = 0;
    int m_actorType = 0;
    eng::Node* m_handleNode = nullptr;
    eng::Node* m_sprite = nullptr;
    eng::Node* m_shadow = nullptr;
};
