/*
 * Turns inn tasks into meal windows with hours read from their table records, giving an absent or
 * closed meal when something is missing.
 */
#include "screens/activities/cvInnMeals.h"

#include "base/table/TasklistTable_s.h"
#include "engine/Array.h"
#include "screens/tasks/cvTaskTexts.h"
#include "state/entity/kxTask.h"

bool cvInnMeal::Contains(int minuteOfDay) const {
    return present() && open && minuteOfDay >= beginHour * 60 && minuteOfDay < endHour * 60;
}

bool cvInnMeal::BeforeEnd(int minuteOfDay) const { return minuteOfDay < endHour * 60; }

cvInnMeal cvInnMeals::MealOf(kxTask* task) {
    cvInnMeal meal;
    meal.task = task;
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    if (!record) return meal;
    meal.hasTimes = !record->limit_begin_time.empty() && !record->limit_end_time.empty();
    if (!meal.hasTimes) return meal;
    meal.open = cvTaskTexts::NumberOfLastPiece(record->limit_begin_time, kHourIndex, meal.beginHour) &&
                cvTaskTexts::NumberOfLastPiece(record->limit_end_time, kHourIndex, meal.endHour);
    // The begin hour may have been read before the end hour failed, so both are cleared and a
    // closed meal carries no half window.
    if (!meal.open) meal.beginHour = meal.endHour = 0;
    return meal;
}

cvInnMeal cvInnMeals::MealAt(eng::Array* innTasks, unsigned int index) {
    // A player with fewer than two inn tasks gets an absent meal here, with hours 0.
    if (!innTasks || index >= innTasks->count()) return cvInnMeal();
    return MealOf(static_cast<kxTask*>(innTasks->objectAtIndex(index)));
}
