#pragma once
// The logged-in player: its actor and the client's copy of its state.
#include "core/entity/kxActor.h"

namespace eng {
class Array;
}

class kxPlayer : public kxActor {
public:
    static kxPlayer* Create();
    ~kxPlayer() override;

    bool Stand() override;
    void Update(float dt) override;
    // The player's node, sprite and name label on a map: not built yet, null.
    eng::Node* EnableActor(eng::Node* layer) override;

    // Pets of the opponent of the current battle.
    eng::Array* getPetEnemy() const { return m_petEnemy; }
    void ClearupPetEnemy();

protected:
    kxPlayer();

    eng::Array* m_petEnemy;
};
