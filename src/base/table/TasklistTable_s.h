#pragma once
// A task (ids from 10000 without gaps). Table "task", file "data/xml/task.xml"; key `id`.
#include <string>
#include <vector>

template <class T>
class XmlFieldList;

struct TasklistTable_s {
    int id = 0;                          // task id
    std::string name;                    // name
    std::string name_icon;               // picture of the name
    std::string icon;                    // icon
    int type = 0;                        // task type
    int sub_type = 0;                    // task sub-type
    int pre_task_id = 0;                 // task that must be done first
    std::vector<int> display_condition;  // numbers of "a,b,..."
    std::string description;             // description
    std::string bonus;                   // reward list
    std::string require;                 // requirement list
    int limit_time_type = 0;             // kind of time limit
    std::string limit_begin_time;        // start of the time limit
    std::string limit_end_time;          // end of the time limit
    std::string link;                    // where the task's button leads

    // The fields in the order they are read from the file.
    static const XmlFieldList<TasklistTable_s>& Fields();
};
