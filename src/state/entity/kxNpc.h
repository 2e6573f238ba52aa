#pragma once
// A non-fighting actor with a name. Nothing creates one: the client receives
// no npc messages.
#include <string>

#include "state/entity/kxActor.h"

namespace solvane {
class Npc;
}

class kxNpc : public kxActor {
public:
    static kxNpc* Create();

    // Plays the stand action through the animation manager (facing down); true.
    bool Stand() override;
    void Update(float dt) override;
    // The handle node (sized as the picture, the zero size) and the sprite,
    // without a health bar.
    eng::Node* EnableActor(eng::Node* layer) override;

    // Fills the npc from the server framework's npc message.
    void FromBasicMessage(const solvane::Npc& message);
    bool LoadNpcLocalData() { return true; }
    // "NPC:[ID:[id], Name:[name]]".
    std::string ToString() const;
    // Every npc is a portal.
    bool IsPortal() const { return true; }
    // Does nothing.
    void CheckPosition() {}

    virtual const std::string& getNpcName() const { return m_npcName; }
    virtual void setNpcName(const std::string& name) { m_npcName = name; }
    virtual int getNpcTableId() const { return m_npcTableId; }
    virtual void setNpcTableId(int id) { m_npcTableId = id; }
    virtual int getNpcTeamId() const { return m_npcTeamId; }
    virtual void setNpcTeamId(int id) { m_npcTeamId = id; }

protected:
    kxNpc();

    std::string m_npcName;
    int m_npcTableId = 0;
    int m_npcTeamId = 0;
};
