#pragma once
// A skeletal animation node, made by name from the data the armature data
// manager holds (ArmatureDataManager.h).
//
// Its bones are nodes: each top bone is a child of the armature, each other
// bone a child of its parent bone, placed where the description puts it; a
// bone described with a display starts showing an empty picture of that size.
// The armature's content size is the description's size and its anchor is its
// origin (0, 0), so the bones' coordinates are the armature's own.
//
// Colour and opacity reach every bone as its parent colour (Bone.h).
//
// Stepping: while the armature is on the running scene its animation steps
// once a frame through the scheduler, at a priority just after the action
// manager's and before every other per-frame update (the game's own update
// comes later in the same frame), with the frame time times the scheduler's
// time scale. Off the scene, or paused with its node, nothing moves.
#include <memory>
#include <string>
#include <vector>

#include "engine/NodeRGBA.h"
#include "engine/Scheduler.h"

namespace eng {

class ArmatureAnimation;
class Bone;
struct ArmatureData;

class Armature : public NodeRGBA {
public:
    // Per-frame update priority of armatures.
    static constexpr int kUpdatePriority = Scheduler::kPrioritySystem + 1;

    // An armature with no data: no bones, no movements.
    static Armature* create();
    // The armature of that name; without data for it, one log line and an
    // armature with no data (named so), as callers go on with it.
    static Armature* create(const std::string& name);
    ~Armature() override;

    using NodeRGBA::init;
    bool init(const std::string& name);

    const std::string& getName() const { return name_; }
    bool hasData() const { return data_ != nullptr; }
    // The description it was made from, or null.
    const ArmatureData* getArmatureData() const { return data_.get(); }
    ArmatureAnimation* getAnimation() const { return animation_; }

    // The bone of that name, or null.
    Bone* getBone(const std::string& name) const;
    // Every bone, parents before children.
    const std::vector<Bone*>& getBones() const { return bones_; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    Armature() = default;
    void buildBones();

    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    ArmatureAnimation* animation_ = nullptr;  // retained
    std::vector<Bone*> bones_;                // held as nodes of the tree
};

}  // namespace eng
