/*
 * Builds armature description text for tests. Chained calls fill a tree of armatures with their
 * bones and movements, and json() walks that tree and prints it without changing it. Each adding
 * call works on the newest armature or movement, so the order of calls decides where an item
 * lands. Names, parents and times are stored as given, so a test can also describe a bone whose
 * parent does not exist.
 */
#include "engine/testing/ArmatureBuilder.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace testing {

// Starts a default armature when none exists, so bone() or movement() may be the first call in a
// chain. The reference points into armatures_ and must not be kept across a later armature() call,
// which may move the elements.
ArmatureBuilder::Armature& ArmatureBuilder::last() {
    if (armatures_.empty()) armature("armature");
    return armatures_.back();
}

// With no movement yet, one named "movement" with a duration of 1.0 is made. It goes into the
// movements of `a` and leaves armatures_ alone, so the reference `a` is still good on the return
// line.
ArmatureBuilder::Movement& ArmatureBuilder::lastMovement() {
    Armature& a = last();
    if (a.movements.empty()) movement("movement", 1.0);
    return a.movements.back();
}

ArmatureBuilder& ArmatureBuilder::armature(const std::string& name, const Size& size) {
    armatures_.push_back(Armature{name, size, {}, {}});
    return *this;
}

ArmatureBuilder& ArmatureBuilder::bone(const std::string& name, const Point& position, const std::string& parent) {
    last().bones.push_back(Bone{name, parent, position, false, Size()});
    return *this;
}

ArmatureBuilder& ArmatureBuilder::bone(const std::string& name, const Point& position, const Size& displaySize,
                                       const std::string& parent) {
    last().bones.push_back(Bone{name, parent, position, true, displaySize});
    return *this;
}

ArmatureBuilder& ArmatureBuilder::movement(const std::string& name, double duration, bool loop) {
    last().movements.push_back(Movement{name, duration, loop, {}, {}});
    return *this;
}

ArmatureBuilder& ArmatureBuilder::event(double time, const std::string& bone, const std::string& name) {
    lastMovement().events.push_back(Event{time, bone, name});
    return *this;
}

ArmatureBuilder& ArmatureBuilder::key(const std::string& bone, double time, const Point& position) {
    lastMovement().keys.push_back(Key{bone, time, position});
    return *this;
}

// The ordered JSON type keeps keys in the order they are inserted, so the text follows the order
// of the statements here.
std::string ArmatureBuilder::json() const {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const Armature& a : armatures_) {
        Json armature = {{"name", a.name}};
        // Only a size of 0 by 0 is left out; a size with one zero side, such as 0 by 5, is still
        // written as a pair.
        if (a.size.width != 0.0f || a.size.height != 0.0f) armature["size"] = {a.size.width, a.size.height};
        Json bones = Json::array();
        for (const Bone& b : a.bones) {
            Json bone = {{"name", b.name}};
            if (!b.parent.empty()) bone["parent"] = b.parent;
            bone["x"] = b.position.x;
            bone["y"] = b.position.y;
            if (b.hasDisplay) bone["display"] = {b.display.width, b.display.height};
            bones.push_back(bone);
        }
        armature["bones"] = bones;
        Json movements = Json::array();
        for (const Movement& m : a.movements) {
            Json movement = {{"name", m.name}, {"duration", m.duration}, {"loop", m.loop}};
            if (!m.events.empty()) {
                Json events = Json::array();
                for (const Event& e : m.events) events.push_back({{"time", e.time}, {"bone", e.bone}, {"name", e.name}});
                movement["events"] = events;
            }
            if (!m.keys.empty()) {
                Json frames = Json::object();
                for (const Key& k : m.keys) {
                    // The first key of a bone makes its entry: operator[] adds a null, which
                    // push_back turns into an array. Keys for "a", "b" and "a" again thus give two
                    // keys under "a" and one under "b", each list in call order.
                    frames[k.bone].push_back({{"time", k.time}, {"x", k.position.x}, {"y", k.position.y}});
                }
                movement["frames"] = frames;
            }
            movements.push_back(movement);
        }
        armature["movements"] = movements;
        list.push_back(armature);
    }
    return Json{{"armatures", list}}.dump(2) + "\n";
}

}  // namespace testing
}  // namespace eng
