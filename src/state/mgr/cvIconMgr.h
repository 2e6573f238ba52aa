#pragma once
// The small icon pictures of the card screens: the medicine icon
// "yaoping.png" and the card-head and goods icon sheets, registered in the
// engine's sprite-frame cache. Main thread only; lives for the process.
#include "engine/Ref.h"

class cvIconMgr : public eng::Ref {
public:
    static constexpr const char* kMedicineFile = "img/ui/icon/yaoping.png";
    static constexpr const char* kMedicineFrame = "yaoping.png";

    static cvIconMgr* GetInstance();

    // Registers the medicine frame (0, 0, 65, 75) of its picture when the
    // picture exists (silently skipped otherwise), then the card-head and
    // goods icon sheets; answers true.
    bool LoadResource();
    // Removes the medicine frame.
    void PurgeIconResource();

private:
    cvIconMgr() = default;
};
