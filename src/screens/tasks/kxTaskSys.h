#pragma once
// The first-generation task facade and task store. All static; only the
// first-generation task list reads the store, and nothing calls the request.
namespace eng {
class Array;
}

class kxTaskSys {
public:
    // A new store: one TaskInfo (all fields 0) per record of the task table;
    // the previous store is let go.
    static void initTaskList();
    // Asks for the reward of a task, as the main-scene facade does; the first
    // and last numbers are not used.
    static void OnRequestCltTaskQue(int a, int taskId, int c);

    // The store (held by the facade), or null before the first initTaskList.
    static eng::Array* mTaskList;
};
