#pragma once
// The root of the battle model. Every object carries a uid and a kind, a
// facing (unit length when set), its position in map pixels and the engine it
// belongs to (not owned).
//
// Kinds: 2 map, 3 bystander, 4 player, 5 npc, 6 monster, 8 buff, 9 skill,
// 10 effect, 11 flyer, 12 treasure.
#include "ai/Point.h"

namespace ai {

class BattleEngine;

enum ObjectKind {
    kObjectMap = 2,
    kObjectBystander = 3,
    kObjectPlayer = 4,
    kObjectNpc = 5,
    kObjectMonster = 6,
    kObjectBuff = 8,
    kObjectSkill = 9,
    kObjectEffect = 10,
    kObjectAerobat = 11,
    kObjectSupplier = 12,
};

class Object {
public:
    Object(int uid, int kind) : uid_(uid), kind_(kind) {}
    virtual ~Object() = default;

    // Joining and leaving; the base does nothing.
    virtual int Initialize() { return 1; }
    virtual int Cleanup() { return 1; }
    // A new object of the same uid and kind with this one's data.
    virtual Object* Clone() const;
    // Copies direction, position and engine into `into`.
    virtual void CloneObject(Object* into) const;
    virtual int Update(int ms);

    int GetUid() const { return uid_; }
    int GetKind() const { return kind_; }
    BattleEngine* GetEngine() const { return engine_; }
    void SetEngine(BattleEngine* engine) { engine_ = engine; }

    const Point& GetDirection() const { return direction_; }
    void SetDirection(const Point& direction) { direction_ = direction; }
    // (d + 4) / 4 = 1, 2, 3, 4 faces up, right, down, left; other values
    // leave the facing unchanged.
    void set_object_orientation(int d);
    // The facing as one of 16 directions.
    int get_object_orientation() const;

    const Point& get_moving_position() const { return movingPosition_; }
    void set_moving_position(const Point& p) { movingPosition_ = p; }
    void set_moving_position(float x, float y) { movingPosition_ = Point(x, y); }
    void set_moving_position_x(float x) { movingPosition_.x = x; }
    void set_moving_position_y(float y) { movingPosition_.y = y; }
    float get_moving_position_x() const { return movingPosition_.x; }
    float get_moving_position_y() const { return movingPosition_.y; }

private:
    int uid_;
    int kind_;
    Point direction_;
    Point movingPosition_;
    BattleEngine* engine_ = nullptr;
};

}  // namespace ai
