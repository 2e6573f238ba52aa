#pragma once
// The task requests of the task and activity screens (CltTaskQue, 1161),
// built and sent as the main-scene facade does. Main thread.
class cvTaskRequests {
public:
    // Sub-command 1: the reward of a task; the second number is not sent.
    static void OnRequestCltTaskQue(int taskId, int unused);
    // Sub-command 2: a meal at the inn.
    static void OnRequestRest(int taskId);
    // Sub-command 3: the day's tribute.
    static void OnRequestJinGong(int id);
};
