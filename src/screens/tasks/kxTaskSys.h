#pragma once
// The first-generation task facade. All static; nothing calls it.

class kxTaskSys {
public:
    // Asks for the reward of a task, as the main-scene facade does; the first
    // and last numbers are not used.
    static void OnRequestCltTaskQue(int a, int taskId, int c);
};
