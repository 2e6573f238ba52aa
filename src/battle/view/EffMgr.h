#pragma once
// Makes the client flyers by flyer type (the skill's `case_type`).
class EffObject;

class EffMgr {
public:
    // A new flyer of type 1 burst, 2 on every target, 3 projectile, 4 sweep
    // or 5 on one target; null for any other type. It is not autoreleased:
    // the aerobat that asks for it deletes it.
    static EffObject* GetEffByType(int type);
};
