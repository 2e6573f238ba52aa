#pragma once
// The logged-in player's tasks as the task and activity screens list them:
// each list is a new autoreleased array of the player's tasks, in the order
// of the player's task list, picked by their task-table record's type and
// sub-type (a task without a record is in no list). Without a logged-in
// player every list is empty and every look-up answers null.
namespace eng {
class Array;
}
class kxPlayer;
class kxTask;

class cvPlayerTasks {
public:
    // Task-table types.
    static constexpr int kMainType = 1;        // 1 and 2: main tasks
    static constexpr int kMainType2 = 2;
    static constexpr int kAssistantType = 3;   // 1 the daily list, 2 the chests, 3 the star-sky hint
    static constexpr int kOtherType = 5;       // 1 inn meals, 2 level rewards, 3 tribute rewards

    // The logged-in player, or null.
    static kxPlayer* Player();
    // Tasks of type 1 or 2.
    static eng::Array* MainTasks();
    // Tasks of type 3 and that sub-type.
    static eng::Array* AssistantTasks(int subType);
    // Tasks of type 5 and that sub-type.
    static eng::Array* OtherTasks(int subType);
    // The player's task of that id, or null.
    static kxTask* TaskById(int taskId);

private:
    static eng::Array* Tasks(int type, int otherType, int subType);
};
