/*
 * Keeps a battle creature's facing, fight point index and health fraction in fields of its own,
 * starting at full health.
 */
#pragma once
// A monster or pet actor of a battle.
#include "core/entity/kxActor.h"
#include "engine/Point.h"

class kxMonster : public kxActor {
public:
    static kxMonster* Create();

    // Overrides the virtual setter of kxActor, so a call through a base pointer lands in this
    // class's field too.
    void setNormalizeDirection(const eng::Point& direction) { m_normalizeDirection = direction; }
    const eng::Point& getNormalizeDirection() const { return m_normalizeDirection; }
    int getFightPointIndex() const { return m_fightPointIndex; }
    void setFightPointIndex(int index) { m_fightPointIndex = index; }
    // Health bar fraction, 0 to 1.
    void SetHealthBar(float fraction) { m_healthBar = fraction; }
    float getHealthBar() const { return m_healthBar; }

protected:
    kxMonster() = default;

    // Hides the kxActor field of the same name, which the accessors here leave unchanged.
    eng::Point m_normalizeDirection;
    int m_fightPointIndex = 0;
    float m_healthBar = 1.0f;
};
