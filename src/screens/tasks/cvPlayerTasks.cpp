/*
 * Answers the screens' task queries from the logged-in player, who is fetched anew on each call.
 * Without a player the list queries give an empty array instead of null, so that a caller can loop
 * over the result or count it directly. The look-up by id gives null in that case, which its
 * caller must check.
 */
#include "screens/tasks/cvPlayerTasks.h"

#include "engine/Array.h"
#include "state/entity/kxPlayer.h"

eng::Array* cvPlayerTasks::MainTasks() {
    kxPlayer* player = Player();
    return player ? player->GetMTaskArray() : eng::Array::create();
}

eng::Array* cvPlayerTasks::AssistantTasks(int subType) {
    kxPlayer* player = Player();
    return player ? player->GetAssistantArray(subType) : eng::Array::create();
}

eng::Array* cvPlayerTasks::OtherTasks(int subType) {
    kxPlayer* player = Player();
    return player ? player->GetSonOtherTaskBySubType(subType) : eng::Array::create();
}

eng::Array* cvPlayerTasks::Achievements(int category) {
    kxPlayer* player = Player();
    return player ? player->GetChengjiuByType(category) : eng::Array::create();
}

eng::Array* cvPlayerTasks::FirstAchievements() {
    kxPlayer* player = Player();
    return player ? player->GetChengjiuToBigType() : eng::Array::create();
}

kxTask* cvPlayerTasks::TaskById(int taskId) {
    kxPlayer* player = Player();
    return player ? player->GetTaskById(taskId) : nullptr;
}
