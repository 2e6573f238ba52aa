#pragma once
// A non-fighting actor with a name. Nothing creates one yet: the client
// receives no npc messages.
#include <string>

#include "core/entity/kxActor.h"

class kxNpc : public kxActor {
public:
    static kxNpc* Create();

    bool Stand() override;
    void Update(float dt) override;
    // The handle node and the sprite, without a health bar.
    eng::Node* EnableActor(eng::Node* layer) override;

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
