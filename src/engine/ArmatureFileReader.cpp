/*
 * Turns the text of an armature file into ArmatureData values, checking each piece before it is
 * stored. readFile loads the text and hands it to readText, which parses it and lets a Walker go
 * down from the file through its armatures to their bones and movements, and from a movement to
 * its events and tracks. A step returns false at a fault and its callers pass that straight up, so
 * the reason reaches the log call in readText. The caller's list is replaced only when the whole
 * file has passed.
 */
#include "engine/ArmatureFileReader.h"

#include <cmath>
#include <set>

#include "engine/FileUtils.h"
#include "engine/JsonFileChecks.h"
#include "engine/Log.h"

namespace eng {
namespace {

// Walks one parsed file; the first fault found is kept as the reason.
class Walker : public JsonFileChecks {
public:
    bool file(const Json& root, std::vector<ArmatureData>& out);

private:
    bool pair(const Json& object, const char* key, const std::string& where, Size& out);
    bool armature(const Json& item, const std::string& where, ArmatureData& out);
    bool bone(const Json& item, const std::string& where, const ArmatureData& armature, BoneData& out);
    bool movement(const Json& item, const std::string& where, const ArmatureData& armature, MovementData& out);
    bool events(const Json& list, const std::string& where, const ArmatureData& armature, MovementData& out);
    bool tracks(const Json& map, const std::string& where, const ArmatureData& armature, MovementData& out);
};

bool hasBone(const ArmatureData& armature, const std::string& name) {
    for (const BoneData& b : armature.bones) {
        if (b.name == name) return true;
    }
    return false;
}

// An absent key is no fault and leaves `out` as it was. The sides are tested as !(w >= 0.0), not w
// < 0.0, so that a value that is not a number fails as well; [0, 0] passes.
bool Walker::pair(const Json& object, const char* key, const std::string& where, Size& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        return fail(where, inQuotes(key) + " is not [width, height]");
    }
    double w = (*it)[0].get<double>(), h = (*it)[1].get<double>();
    if (!(w >= 0.0) || !(h >= 0.0) || !std::isfinite(w) || !std::isfinite(h)) {
        return fail(where, inQuotes(key) + " has a negative or endless side");
    }
    out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// Armatures gather in a local list, and `out` takes it over only at the end, losing what it held.
// Until its name is read an armature is known by its place counted from 1, so a fault in the first
// entry's name is reported for "armature 1".
bool Walker::file(const Json& root, std::vector<ArmatureData>& out) {
    if (!root.is_object()) return fail("", "the file is not a JSON object");
    if (!onlyKeys(root, "", {"armatures"})) return false;
    auto list = root.find("armatures");
    if (list == root.end() || !list->is_array()) return fail("", "no \"armatures\" list");
    std::set<std::string> names;
    std::vector<ArmatureData> read;
    for (size_t i = 0; i < list->size(); ++i) {
        ArmatureData data;
        if (!armature((*list)[i], "armature " + std::to_string(i + 1), data)) return false;
        if (!names.insert(data.name).second) return fail("", "armature " + inQuotes(data.name) + " is given twice");
        read.push_back(std::move(data));
    }
    out = std::move(read);
    return true;
}

bool Walker::armature(const Json& item, const std::string& where, ArmatureData& out) {
    if (!item.is_object()) return fail(where, "not a JSON object");
    if (!onlyKeys(item, where, {"name", "size", "bones", "movements"})) return false;
    if (!text(item, "name", where, true, out.name)) return false;
    const std::string here = "armature " + inQuotes(out.name);
    if (!pair(item, "size", here, out.size)) return false;
    // Bones are read before movements wherever they stand in the file, because events and frames
    // are checked against the bones already in `out`.
    auto bones = item.find("bones");
    if (bones != item.end()) {
        if (!bones->is_array()) return fail(here, "\"bones\" is not a list");
        for (const Json& b : *bones) {
            BoneData bone;
            // `this->` is needed because the local variable hides the method of the same name.
            if (!this->bone(b, here, out, bone)) return false;
            out.bones.push_back(std::move(bone));
        }
    }
    auto movements = item.find("movements");
    if (movements != item.end()) {
        if (!movements->is_array()) return fail(here, "\"movements\" is not a list");
        for (const Json& m : *movements) {
            MovementData movement;
            if (!this->movement(m, here, out, movement)) return false;
            if (out.movement(movement.name)) return fail(here, "movement " + inQuotes(movement.name) + " is given twice");
            out.movements.push_back(std::move(movement));
        }
    }
    return true;
}

// `armature` holds only the bones read so far, and this one is not yet among them. A bone that
// names itself or a later bone as its parent is therefore refused, which rules out cycles and
// keeps parents ahead of children: with "arm" listed before its parent "body", "arm" fails.
bool Walker::bone(const Json& item, const std::string& where, const ArmatureData& armature, BoneData& out) {
    if (!item.is_object()) return fail(where, "a bone is not a JSON object");
    if (!onlyKeys(item, where, {"name", "parent", "x", "y", "display"})) return false;
    if (!text(item, "name", where + ": a bone", true, out.name)) return false;
    const std::string here = where + ": bone " + inQuotes(out.name);
    if (hasBone(armature, out.name)) return fail(here, "is given twice");
    if (!text(item, "parent", here, false, out.parent)) return false;
    if (!out.parent.empty() && !hasBone(armature, out.parent)) {
        return fail(here, "parent " + inQuotes(out.parent) + " is not an earlier bone");
    }
    double x = 0.0, y = 0.0;
    if (!number(item, "x", here, false, x) || !number(item, "y", here, false, y)) return false;
    out.position = Point(static_cast<float>(x), static_cast<float>(y));
    // Presence is tested here because pair accepts an absent key: a display of [0, 0] still sets
    // hasDisplay, while a bone without the key keeps it false.
    if (item.contains("display")) {
        if (!pair(item, "display", here, out.displaySize)) return false;
        out.hasDisplay = true;
    }
    return true;
}

bool Walker::movement(const Json& item, const std::string& where, const ArmatureData& armature, MovementData& out) {
    if (!item.is_object()) return fail(where, "a movement is not a JSON object");
    if (!onlyKeys(item, where, {"name", "duration", "loop", "events", "frames"})) return false;
    if (!text(item, "name", where + ": a movement", true, out.name)) return false;
    const std::string here = where + ": movement " + inQuotes(out.name);
    // The duration has to be known before events and frames are read, since both check their times
    // against it. A duration of 0 is allowed and leaves 0 as the only time they may use.
    if (!number(item, "duration", here, true, out.duration)) return false;
    if (out.duration < 0.0) return fail(here, "\"duration\" is negative");
    auto loop = item.find("loop");
    if (loop != item.end()) {
        if (!loop->is_boolean()) return fail(here, "\"loop\" is not true or false");
        out.loop = loop->get<bool>();
    }
    auto events = item.find("events");
    if (events != item.end() && !this->events(*events, here, armature, out)) return false;
    auto frames = item.find("frames");
    if (frames != item.end() && !tracks(*frames, here, armature, out)) return false;
    return true;
}

bool Walker::events(const Json& list, const std::string& where, const ArmatureData& armature, MovementData& out) {
    if (!list.is_array()) return fail(where, "\"events\" is not a list");
    for (const Json& item : list) {
        if (!item.is_object()) return fail(where, "an event is not a JSON object");
        if (!onlyKeys(item, where + ": an event", {"time", "bone", "name"})) return false;
        FrameEventData event;
        if (!text(item, "name", where + ": an event", true, event.name)) return false;
        const std::string here = where + ": event " + inQuotes(event.name);
        if (!number(item, "time", here, true, event.time)) return false;
        // Both ends of the movement are allowed: with a duration of 2, an event at 2 passes and
        // one at 2.5 rejects the file.
        if (event.time < 0.0 || event.time > out.duration) return fail(here, "its time lies outside the movement");
        if (!text(item, "bone", here, true, event.bone)) return false;
        if (!hasBone(armature, event.bone)) return fail(here, "bone " + inQuotes(event.bone) + " is not a bone of the armature");
        out.events.push_back(std::move(event));
    }
    // The file may list events in any order; the sort puts them in time order and, being stable,
    // keeps equal times in file order. A at 1.0, B at 0.5 and C at 1.0 become B, A, C.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.time < b.time; });
    return true;
}

bool Walker::tracks(const Json& map, const std::string& where, const ArmatureData& armature, MovementData& out) {
    if (!map.is_object()) return fail(where, "\"frames\" is not a JSON object of bones");
    for (auto it = map.begin(); it != map.end(); ++it) {
        const std::string here = where + ": frames of " + inQuotes(it.key());
        if (!hasBone(armature, it.key())) return fail(here, "not a bone of the armature");
        if (!it->is_array() || it->empty()) return fail(here, "not a list of keys");
        BoneTrackData track;
        track.bone = it.key();
        for (const Json& item : *it) {
            if (!item.is_object()) return fail(here, "a key is not a JSON object");
            if (!onlyKeys(item, here, {"time", "x", "y"})) return false;
            BoneKeyData key;
            // Set anew for each key, so a coordinate never carries over from the key before.
            double x = 0.0, y = 0.0;
            if (!number(item, "time", here, true, key.time) || !number(item, "x", here, false, x) ||
                !number(item, "y", here, false, y)) {
                return false;
            }
            if (key.time < 0.0 || key.time > out.duration) return fail(here, "a key's time lies outside the movement");
            // Keys must already stand in strictly growing order, unlike events, which are sorted.
            // Times 0, 0.5, 0.5 are refused, so two neighbouring keys never share a time and the
            // span between them, which a straight-line move has to divide by, is not 0.
            if (!track.keys.empty() && key.time <= track.keys.back().time) return fail(here, "the keys' times do not grow");
            key.position = Point(static_cast<float>(x), static_cast<float>(y));
            track.keys.push_back(key);
        }
        out.tracks.push_back(std::move(track));
    }
    return true;
}

}  // namespace

bool ArmatureFileReader::readFile(const std::string& path, std::vector<ArmatureData>& out) {
    std::string text;
    if (!FileUtils::getInstance()->readFile(path, text)) {
        log("[ERROR] armature file %s: the file cannot be read", path.c_str());
        return false;
    }
    return readText(text, path, out);
}

// On either failure `out` keeps what it held, because Walker::file assigns it last.
bool ArmatureFileReader::readText(const std::string& text, const std::string& source, std::vector<ArmatureData>& out) {
    JsonFileChecks::Json root;
    if (!JsonFileChecks::parse(text, "armature", source, root)) return false;
    Walker walker;
    if (!walker.file(root, out)) {
        log("[ERROR] armature file %s: %s", source.c_str(), walker.reason().c_str());
        return false;
    }
    return true;
}

}  // namespace eng
