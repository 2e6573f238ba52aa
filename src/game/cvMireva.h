#pragma once
// The root node of the game: it owns the game's one scene, loads every table
// and service at start-up in a fixed order, requests the login stage and
// drives the game flow once a frame; `ShutdownGame` tears it all down.
#include <string>

#include "engine/Node.h"
#include "engine/UserDefault.h"

namespace eng {
class Scene;
}

class cvMireva : public eng::Node {
public:
    // The root node, constructed on first use: the random generator is seeded
    // with the wall clock in milliseconds and the scene is made with the root
    // node as its child.
    static cvMireva* GetInst();
    static bool HasInst();
    // Takes the root node out of its scene and deletes it (the last step of
    // the tear-down).
    static void DeleteInst();
    ~cvMireva() override;

    eng::Scene* GetScene() const { return mScene; }
    // Loads everything and requests the login stage.
    void GameStart();
    // One frame of the game flow.
    void update(float dt) override;
    // The whole tear-down for the end of the process.
    static void ShutdownGame();

    // The seed given to the random generator at construction.
    unsigned int GetRandomSeed() const { return mSeed; }

    // The start-up line on the persisted settings: whether this start read
    // them (`readNow`; they are read once per process) and what became of
    // the settings file at `path`.
    static std::string SettingsLine(bool readNow, eng::UserDefault::FileState state, const std::string& path);

protected:
    cvMireva();

private:
    eng::Scene* mScene = nullptr;
    unsigned int mSeed = 0;
};
