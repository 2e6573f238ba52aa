#pragma once
// Counted use of an armature description file shared by several screens (the
// shop and the draw result screens share the card armatures): the first use
// adds the file to the armature data manager, the last release removes it, so
// a screen that closes never removes what another still plays.
#include <map>
#include <string>

class kxArmatureFileUse {
public:
    // Adds the file on its first use; whether its data is there.
    static bool Use(const std::string& path);
    // Removes the file when this was its last use; a release without a use does nothing.
    static void Release(const std::string& path);
    static int UseCount(const std::string& path);
    // Forgets every count (test reset; the data manager is reset on its own).
    static void Reset();

private:
    static std::map<std::string, int>& Counts();
};
