#pragma once
// What the item frames ask of the stage maps: whether the zone map screen is
// open (its reward icons draw their quality frames larger). The zone map
// registers the answer; without it the answer is false.
class kxZoneMapOpenPort {
public:
    virtual ~kxZoneMapOpenPort() = default;
    virtual bool IsZoneMapOpen() = 0;

    // Not owned; null removes it.
    static void Register(kxZoneMapOpenPort* port);
    static kxZoneMapOpenPort* Get();
    // The registered answer, or false.
    static bool ZoneMapOpen();
};
