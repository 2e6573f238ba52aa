/*
 * Manages the references an actor holds on its nodes, dropping them when the actor goes.
 */
#include "core/entity/kxActor.h"

#include "engine/Node.h"

kxActor::~kxActor() {
    eng::releaseAndClear(m_handleNode);
    eng::releaseAndClear(m_sprite);
    eng::releaseAndClear(m_shadow);
}

void kxActor::setHandleNode(eng::Node* node) { eng::assignRetained(m_handleNode, node); }
