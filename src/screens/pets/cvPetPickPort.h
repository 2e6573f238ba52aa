#pragma once
// Where the pet chooser hands a picked pet: the screens that open it (the
// card workshop, the grain-cart raid, the fusion screen) each have a
// receiver, which passes the pick to its screen when that screen is open.
// The chooser's library registers those of the workshop and the fusion
// screen; the raid, above it, registers its own. The chooser calls them in
// that order; a receiver not registered is skipped.
class cvPetPickPort {
public:
    enum Receiver { WORKSHOP = 0, RAID = 1, FUSION = 2, kReceivers = 3 };

    virtual ~cvPetPickPort() = default;
    // On the open screen only: the workshop's OnSelectXJPet, the raid's
    // UpdatePortrait, the fusion screen's UpdateSelectPet.
    virtual void OnPetPicked(int petId) = 0;

    // Not owned; null removes it.
    static void Register(Receiver receiver, cvPetPickPort* port);
    static cvPetPickPort* Get(Receiver receiver);
};
