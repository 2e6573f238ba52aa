#pragma once
// What the game layer asks of the battle view's map (kxGameMap): the id of the
// current map, which names the zone-map record of its background tiles. The
// battle view registers the answer; without it the id is 0.
class kxGameMapPort {
public:
    virtual ~kxGameMapPort() = default;
    virtual int GetCurrentMapId() = 0;

    // Not owned; null removes it.
    static void Register(kxGameMapPort* port);
    static kxGameMapPort* Get();
    // The registered answer, or 0.
    static int CurrentMapId();
};
