#pragma once
// What an armature description file says about one armature: its bones and
// its movements (docs/armature-format.md). Plain values, shared read-only
// between the data manager and the armatures made from them.
#include <string>
#include <vector>

#include "engine/Point.h"
#include "engine/Size.h"

namespace eng {

struct BoneData {
    std::string name;
    std::string parent;      // empty for a bone of the armature itself
    Point position;          // in the parent bone's space (the armature's for a top bone)
    bool hasDisplay = false;
    Size displaySize;        // of the bone's first display, an empty picture
};

// A frame event: at `time` seconds into the movement, `bone` reports `name`.
struct FrameEventData {
    double time = 0.0;
    std::string bone;
    std::string name;
};

// A bone's place at a time of a movement; between two keys it moves in a
// straight line, before the first and after the last it stays put.
struct BoneKeyData {
    double time = 0.0;
    Point position;
};

struct BoneTrackData {
    std::string bone;
    std::vector<BoneKeyData> keys;  // by time
};

struct MovementData {
    std::string name;
    double duration = 0.0;  // seconds of one pass
    bool loop = false;      // what `play` does when it is not told
    std::vector<FrameEventData> events;  // by time, ties in file order
    std::vector<BoneTrackData> tracks;
};

struct ArmatureData {
    std::string name;
    Size size;  // the armature node's content size
    std::vector<BoneData> bones;  // a parent comes before its children
    std::vector<MovementData> movements;

    const MovementData* movement(const std::string& movementName) const {
        for (const MovementData& m : movements) {
            if (m.name == movementName) return &m;
        }
        return nullptr;
    }
};

}  // namespace eng
