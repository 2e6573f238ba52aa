#pragma once
// The player's progress on one chapter: the stars won there.
#include "engine/Ref.h"

class InstDataTable : public eng::Ref {
public:
    // A new autoreleased record.
    static InstDataTable* create(int chapterId, int stars);

    int getChapterId() const { return m_chapterId; }
    int getStars() const { return m_stars; }

protected:
    InstDataTable(int chapterId, int stars) : m_chapterId(chapterId), m_stars(stars) {}

    int m_chapterId;
    int m_stars;
};
