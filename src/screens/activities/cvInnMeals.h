#pragma once
// The two meals of the inn, A and B: the player's first two inn tasks (other
// tasks of sub-type 1), each with the hours of its window from its task
// record. The meal hour of a time text is the fourth number of its last
// entry. A window runs from its begin hour to its end hour, the end not
// included, compared in minutes of the day (12 to 13 is open from 12:00 to
// 12:59). A meal whose time texts lack that number has no window (closed).
namespace eng {
class Array;
}
class kxTask;

struct cvInnMeal {
    kxTask* task = nullptr;  // null: the meal is absent
    bool hasTimes = false;   // both time texts are not empty
    bool open = false;       // both hours were read
    int beginHour = 0;
    int endHour = 0;

    bool present() const { return task != nullptr; }
    // Whether the window holds that minute of the day.
    bool Contains(int minuteOfDay) const;
    // Whether that minute of the day is before the window's end.
    bool BeforeEnd(int minuteOfDay) const;
};

class cvInnMeals {
public:
    static constexpr int kInnSubType = 1;
    static constexpr int kHourIndex = 3;  // the fourth number

    // The meal of an inn task (absent for null).
    static cvInnMeal MealOf(kxTask* task);
    // Meal `index` (0 A, 1 B) of a list of inn tasks.
    static cvInnMeal MealAt(eng::Array* innTasks, unsigned int index);
};
