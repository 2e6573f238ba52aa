#pragma once
// Task tables for the tests of the task and activity screens: the records
// the screens read, written as the XML table "task"; and the player's tasks.
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/XmlText.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"

namespace taskscreens {

// One record of the task table; the fields the screens read, set in a chain:
//   TaskRow(509001, 5, 2).Bonus("3,3001,2").Require("1,10;")
struct TaskRow {
    TaskRow(int id_, int type_, int subType_) : id(id_), type(type_), subType(subType_) {}
    TaskRow& Name(std::string v) { name = std::move(v); return *this; }
    TaskRow& Description(std::string v) { description = std::move(v); return *this; }
    TaskRow& Bonus(std::string v) { bonus = std::move(v); return *this; }
    TaskRow& Require(std::string v) { require = std::move(v); return *this; }
    TaskRow& Times(std::string begin, std::string end) {
        beginTime = std::move(begin);
        endTime = std::move(end);
        return *this;
    }
    TaskRow& Link(std::string v) { link = std::move(v); return *this; }
    TaskRow& NameIcon(std::string v) { nameIcon = std::move(v); return *this; }

    int id;
    int type;
    int subType;
    std::string name;
    std::string description;
    std::string bonus;
    std::string require;
    std::string beginTime;
    std::string endTime;
    std::string link;
    std::string nameIcon;
};

// The XML of the task table with these records (every field of a record
// written; a name and description are made up when not given).
inline std::string TaskTableXml(const std::vector<TaskRow>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (const TaskRow& r : rows) {
        auto field = [&xml](const char* name, const std::string& text) {
            xml += std::string("    <") + name + ">" + eng::testing::xmlEscape(text) + "</" + name + ">\n";
        };
        xml += "  <task>\n";
        field("id", std::to_string(r.id));
        field("name", r.name.empty() ? "Task " + std::to_string(r.id) : r.name);
        field("name_icon", r.nameIcon);
        field("icon", "");
        field("type", std::to_string(r.type));
        field("sub_type", std::to_string(r.subType));
        field("pre_task_id", "0");
        field("display_condition", "0");
        field("description", r.description.empty() ? "About " + std::to_string(r.id) : r.description);
        field("bonus", r.bonus);
        field("require", r.require);
        field("limit_time_type", "0");
        field("limit_begin_time", r.beginTime);
        field("limit_end_time", r.endTime);
        field("link", r.link);
        xml += "  </task>\n";
    }
    return xml + "</root>\n";
}

// Gives the player a task in a state, its table record loaded when the table has one.
inline kxTask* GiveTask(kxPlayer* player, int id, int state) {
    kxTask* task = kxTask::Create();
    task->setTaskId(id);
    task->setTaskState(state);
    task->LoadTaskLocalData();
    player->AddTask(task);
    return task;
}

}  // namespace taskscreens
