#pragma once
// The logged-in player's task lists as the task and activity screens read
// them (the actor's lists: new autoreleased arrays in the order of the
// player's task list, picked by the task-table record's type and sub-type).
// Without a logged-in player every list is empty and every look-up null.
#include "ui/ScreenKit.h"

namespace eng {
class Array;
}
class kxTask;

class cvPlayerTasks : public ScreenKit {
public:
    // Tasks of type 1 or 2.
    static eng::Array* MainTasks();
    // Tasks of type 3 and that sub-type (1 the daily list, 2 the chests, 3 the star-sky hint).
    static eng::Array* AssistantTasks(int subType);
    // Tasks of type 5 and that sub-type (1 inn meals, 2 level rewards, 3 tribute rewards).
    static eng::Array* OtherTasks(int subType);
    // Achievements: tasks of type 4 and that sub-type (the category 1 to 7).
    static eng::Array* Achievements(int category);
    // The first achievement of each category 1 to 7 that has one, in ascending order.
    static eng::Array* FirstAchievements();
    // The player's task of that id, or null.
    static kxTask* TaskById(int taskId);
};
