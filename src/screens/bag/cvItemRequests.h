#pragma once
// The requests of the bag and equipment screens, sent exactly as the
// main-scene facade's request table gives them: each builds one frame with
// its message builder and hands it to the message manager, which drops it
// while there is no connection. These stand in for the facade's operations of
// the same names until the facade has them. Main thread.
class cvItemRequests {
public:
    // CltRepositoryQue (1082) {sub_cmd, id; append1 = 1 only for sub_cmd 7}:
    // (2, equipment id) level-up, (7, goods unique id) use, (8, 0) tidy.
    static void OnRequestReinforceEquipment(int subCmd, int id);
    // CltCombineQue (1100) {sub_cmd 1 fragment, combine_id = recipe id}.
    static void OnRequestSuipianHC(int recipeId);
    // CltPetQue (1040) sub_cmd 5 {pet_id, append1 = equipment id, append2 =
    // slot}; slot 0 takes the equipment off.
    static void OnRequestPetEquipment(int petId, int equipmentId, int slot);
    // CltRepositoryQue sub_cmd 5 / 6 {id = equipment id, append1 = jade's
    // goods id, append2 = socket 1 to 5}.
    static void OnRequestEmbeddedHunyu(int equipmentId, int jadeId, int socket);
    static void OnRequestRemoveHunyu(int equipmentId, int jadeId, int socket);
};
