#pragma once
// The parameters of one play of a skill effect: the actor and a sprite (not
// retained), a point, the skill id and the frame. Nothing makes one.
#include "engine/Point.h"
#include "engine/Ref.h"

namespace eng {
class Sprite;
}
class kxActor;

class kxSkillParams : public eng::Ref {
public:
    kxSkillParams(kxActor* actor, int skillId, int frame, const eng::Point& point, eng::Sprite* sprite)
        : m_actor(actor), m_sprite(sprite), m_point(point), m_skillId(skillId), m_frame(frame) {}

    kxActor* GetActor() const { return m_actor; }
    eng::Sprite* GetSprite() const { return m_sprite; }
    const eng::Point& GetPoint() const { return m_point; }
    int GetSkillId() const { return m_skillId; }
    int GetFrame() const { return m_frame; }

private:
    kxActor* m_actor;
    eng::Sprite* m_sprite;
    eng::Point m_point;
    int m_skillId;
    int m_frame;
};
