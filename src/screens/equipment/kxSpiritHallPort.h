#pragma once
// What the equipment popup asks of the spirit hall, which opens it: after a
// put-on or take-off request, the open hall previews the pet's attribute
// changes (SetAttrsChangeList). The spirit hall registers the answer; without
// it nothing happens.
class kxSpiritHallPort {
public:
    virtual ~kxSpiritHallPort() = default;
    // On the open hall only: the change list of putting the equipment on
    // (true) or taking it off (false).
    virtual void SetAttrsChangeList(int equipmentId, bool putOn) = 0;

    // Not owned; null removes it.
    static void Register(kxSpiritHallPort* port);
    static kxSpiritHallPort* Get();
};
