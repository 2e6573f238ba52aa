#pragma once
// What the spirit hall's pet screens ask of the fusion screen, which opens
// the fusion comparison and the pet chooser: the growth values it kept when
// its fusion was confirmed and the change of the kept pet's growth since.
// By default the open fusion screen answers (nothing to compare when none is
// open); another answer can be registered in its place.
#include <map>

class cvFusionRecordPort {
public:
    // What an open fusion screen kept: growth id (2, 3, 4) to value, the
    // kept pet-table id and level.
    struct Kept {
        std::map<int, int> growth;
        int petTableId = 0;
        int level = 0;
    };

    virtual ~cvFusionRecordPort() = default;
    // The values of the open fusion screen; false when none is open.
    virtual bool GetKept(Kept& kept) = 0;
    // The open fusion screen's growth change of that id (current minus kept); 0 when none is open.
    virtual int CompareCZValue(int id) = 0;

    // Not owned; null brings back the fusion screen's own answer.
    static void Register(cvFusionRecordPort* port);
    static cvFusionRecordPort* Get();
};
