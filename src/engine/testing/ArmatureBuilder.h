#pragma once
// Armature description files (docs/armature-format.md) for tests:
//
//   ArmatureBuilder file;
//   file.armature("fox", Size(120, 170))
//       .bone("body", Point(0, 0), Size(120, 160))
//       .movement("stand", 1.0, true)
//       .movement("attack01", 0.8).event(0.4, "body", "hit");
//   folders.writeResource("img/monster/action/fox.ExportJson", file.json());
//
// A missing movement or armature is made by leaving it out; a missing file by
// writing none.
#include <string>
#include <vector>

#include "engine/Point.h"
#include "engine/Size.h"

namespace eng {
namespace testing {

class ArmatureBuilder {
public:
    // Starts an armature; the calls below add to the last one started.
    ArmatureBuilder& armature(const std::string& name, const Size& size = Size());
    // A bone without a display.
    ArmatureBuilder& bone(const std::string& name, const Point& position = Point(), const std::string& parent = "");
    // A bone showing an empty picture of `displaySize`.
    ArmatureBuilder& bone(const std::string& name, const Point& position, const Size& displaySize,
                          const std::string& parent = "");
    // Starts a movement of the last armature.
    ArmatureBuilder& movement(const std::string& name, double duration, bool loop = false);
    // A frame event of the last movement.
    ArmatureBuilder& event(double time, const std::string& bone, const std::string& name);
    // A key of a bone's track in the last movement (keys in time order).
    ArmatureBuilder& key(const std::string& bone, double time, const Point& position);

    std::string json() const;

private:
    struct Bone {
        std::string name, parent;
        Point position;
        bool hasDisplay = false;
        Size display;
    };
    struct Event {
        double time;
        std::string bone, name;
    };
    struct Key {
        std::string bone;
        double time;
        Point position;
    };
    struct Movement {
        std::string name;
        double duration;
        bool loop;
        std::vector<Event> events;
        std::vector<Key> keys;
    };
    struct Armature {
        std::string name;
        Size size;
        std::vector<Bone> bones;
        std::vector<Movement> movements;
    };
    Armature& last();
    Movement& lastMovement();

    std::vector<Armature> armatures_;
};

}  // namespace testing
}  // namespace eng
