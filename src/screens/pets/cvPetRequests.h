#pragma once
// The pet screens' requests to the game server: pet fusion, equipping a pet,
// and the two furnace smelts, each one cl message built by MessageBuilder and
// sent at once. Nothing is sent while disconnected. Main thread.
class cvPetRequests {
public:
    // CltPetQue (1040) sub_cmd 3: pet_id main, append1 assistant, append2 and
    // append3 the two pill goods ids, append4 the lock.
    static void OnRequestPetXJ(int mainPet, int assistantPet, int mainPill, int assistantPill, int lock);
    // CltPetQue (1040) sub_cmd 5: pet_id, append1 the item, append2 the part.
    static void OnRequestPetEquipment(int petId, int itemId, int part);
    // CltRepositoryQue (1082) sub_cmd 3: id e1, append1 to append4 e2 to e5.
    static void OnRequestEquipRL(int e1, int e2, int e3, int e4, int e5);
    // CltRepositoryQue (1082) sub_cmd 4: id j1, append1 j2, append2 j3.
    static void OnRequestHunyuRL(int j1, int j2, int j3);
    // CltPetQue (1040) sub_cmd 4 with the target level, on a packet of its own.
    static void OnRequestPetLevelUp(int petId, int targetLevel);
};
