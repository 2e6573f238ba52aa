#pragma once
// The tutorial guide: the overlay that leads the player step by step.
#include "engine/Layer.h"

class GuideManager : public eng::Layer {
public:
    static GuideManager* GetInst();
    // Deletes the guide (at shut-down) and clears its pointer.
    static void DeleteInst();
    static bool HasInst();

protected:
    GuideManager() = default;
};
