// The actor's geometry, formation position and target lists.
#include <algorithm>
#include <cmath>

#include "battle/ai/Actor.h"
#include "battle/ai/BattleEngine.h"
#include "battle/ai/BattleHost.h"
#include "battle/ai/Map.h"
#include "battle/ai/Rect.h"
#include "battle/ai/Saturation.h"

namespace ai {

// Keeps the distance as a whole number on the actor itself; SortByDistance fills it in for each
// list entry before comparing.
void Actor::set_distance_evaluation_point(const Point& p) {
    distanceEvaluation_ = FloatToInt(get_moving_position().Distance(p));
}

int Actor::get_dis_between_end_point() const { return FloatToInt(get_moving_position().Distance(endPoint_)); }

void Actor::SetDirectionByMotionVector(const Point& v) { SetDirection(v.Normalize()); }

void Actor::SetDirectionFaceToTargetPoint(const Point& p) {
    Point d = p - get_moving_position();
    // A point on top of the actor has no direction to normalize, so the current facing is kept
    // when both differences are under 1e-6.
    if (std::fabs(d.x) >= 1e-6f || std::fabs(d.y) >= 1e-6f) SetDirection(d.Normalize());
}

// Tests the square the body would cover when centred on p, with sides of twice bodyHalfSize_: a
// half size of 20 at (100, 100) gives a 40 by 40 square from (80, 80). Without an engine there are
// no obstacles to ask about, and every point counts as reachable.
bool Actor::IsCanMoveToTheTargetPoint(const Point& p) const {
    BattleEngine* engine = GetEngine();
    if (!engine) return true;
    int side = 2 * bodyHalfSize_;
    Rect square(Point(p.x - static_cast<float>(bodyHalfSize_), p.y - static_cast<float>(bodyHalfSize_)),
                static_cast<int16_t>(side), static_cast<int16_t>(side));
    return !engine->IsTheIntersectingRectangleOfTheMapObstacleBlocked(square);
}

// An empty result covers both a missing engine or map and a destination without a path, so callers
// can't tell these apart.
std::vector<Point> Actor::FindRoadmap(const Point& p) const {
    BattleEngine* engine = GetEngine();
    Map* map = engine ? engine->GetMap() : nullptr;
    if (!map) return {};
    return map->FindRoadmapToActionDestination(this, p);
}

std::vector<Point> Actor::FindStraightRoadmap(const Point& p) const {
    BattleEngine* engine = GetEngine();
    Map* map = engine ? engine->GetMap() : nullptr;
    if (!map) return {};
    return map->FindRoadmapToActionDestinationStraight(this, p);
}

// Two bodies touch when their centres are closer than the sum of their half sizes: with 20 and 30,
// a distance of 49 is contact and 50 is not. The first living friend in list order is returned,
// not the nearest. The const_cast is needed because the list method is not const.
Actor* Actor::GetFriendlyWithPhysicalContactInTheTargetPosition(const Point& p) const {
    std::vector<Actor*> friends = const_cast<Actor*>(this)->GetFriendlyListOfCombatants(true, false);
    for (Actor* other : friends) {
        // The friendly list includes this actor too, which would otherwise block its own
        // destination.
        if (other == this) continue;
        if (other->get_moving_position().Distance(p) < static_cast<float>(bodyHalfSize_ + other->bodyHalfSize_)) {
            return other;
        }
    }
    return nullptr;
}

int Actor::GetCastLength() const {
    int width = BattleHost::Get()->GetFrameWidth();
    // Columns 2 and 3 shrink with the frame width while column 1 keeps its 180. At width 960
    // column 2 gives 153 (153.6 cut off) and column 3 gives 278; at 1024 they give 230 and 417.
    double f = width == 960 ? 0.48 : (width == 1024 ? 0.72 : 1.0);
    switch (GetBattleColumnOfCombatants()) {
        case 1: return 180;
        case 2: return static_cast<int>(320 * f);
        case 3: return static_cast<int>(580 * f);
        default: return 150;
    }
}

// Camp 1 uses its index as it is and the other camps are shifted down by 20, so index 25 there
// becomes location 5. Both sides then share the 1 to 9 grid that the column, row and target
// methods work on.
int Actor::GetRelativeLocation() const { return camp_ == 1 ? fightPointIndex_ : fightPointIndex_ - 20; }

// Each column holds three consecutive locations; 0 means the actor stands outside the grid.
int Actor::GetBattleColumnOfCombatants() const {
    int location = GetRelativeLocation();
    if (location >= 1 && location <= 3) return 1;
    if (location >= 4 && location <= 6) return 2;
    if (location >= 7 && location <= 9) return 3;
    return 0;
}

// A row crosses the three columns in steps of three, so location 5 is row 2 and column 2. Again 0
// means outside the grid.
int Actor::GetBattleRowOfCombatants() const {
    switch (GetRelativeLocation()) {
        case 1: case 4: case 7: return 1;
        case 2: case 5: case 8: return 2;
        case 3: case 6: case 9: return 3;
        default: return 0;
    }
}

namespace {

// Overwrites the stored distance of each actor in the list, so an earlier evaluation is lost.
// Actors at the same whole distance keep their order because the sort is stable.
void SortByDistance(std::vector<Actor*>& list, const Point& from) {
    for (Actor* actor : list) actor->set_distance_evaluation_point(from);
    std::stable_sort(list.begin(), list.end(),
                     [](const Actor* a, const Actor* b) { return a->get_distance_evaluation() < b->get_distance_evaluation(); });
}

void AppendWithCamp(std::vector<Actor*>& out, const std::vector<Actor*>& list, int camp, bool aliveOnly) {
    for (Actor* actor : list) {
        if (actor->GetCamp() != camp) continue;
        if (aliveOnly && actor->IsAlreadyDead()) continue;
        out.push_back(actor);
    }
}

}  // namespace

// Camp 0 takes no side: such an actor has no hostiles and is never listed as one. Only the
// engine's monster list is searched, and without sorting the result keeps that list's order.
std::vector<Actor*> Actor::GetHostileListOfCombatants(bool aliveOnly, bool sorted) {
    std::vector<Actor*> out;
    BattleEngine* engine = GetEngine();
    if (!engine || camp_ == 0) return out;
    for (Actor* actor : engine->GetMonstersInBattle()) {
        if (actor->GetCamp() == 0 || actor->GetCamp() == camp_) continue;
        if (aliveOnly && actor->IsAlreadyDead()) continue;
        out.push_back(actor);
    }
    if (sorted) SortByDistance(out, get_moving_position());
    return out;
}

// The order is players, npcs, then monsters of the same camp, which decides ties in methods that
// take the first match. The actor itself is included if it is in one of these lists and passes the
// alive filter.
std::vector<Actor*> Actor::GetFriendlyListOfCombatants(bool aliveOnly, bool sorted) {
    std::vector<Actor*> out;
    BattleEngine* engine = GetEngine();
    if (!engine) return out;
    AppendWithCamp(out, engine->GetPlayersInBattle(), camp_, aliveOnly);
    AppendWithCamp(out, engine->GetNpcsInBattle(), camp_, aliveOnly);
    AppendWithCamp(out, engine->GetMonstersInBattle(), camp_, aliveOnly);
    if (sorted) SortByDistance(out, get_moving_position());
    return out;
}

std::vector<Actor*> Actor::GetSelfTarget() { return {this}; }

// The list has one entry even when there is no current target, and that entry is then null;
// callers must check it.
std::vector<Actor*> Actor::GetSingleDamageTargets() { return {currentTarget_}; }

std::vector<Actor*> Actor::GetAllDamageTargets() { return GetHostileListOfCombatants(true, false); }

std::vector<Actor*> Actor::GetAllFriendTargets() { return GetFriendlyListOfCombatants(true, false); }

std::vector<Actor*> Actor::GetSingleFriendTarget() { return {}; }

// The result follows the order of the locations, not of the hostile list. Dead hostiles are left
// out, and empty locations simply add nothing.
std::vector<Actor*> Actor::HostilesOnLocations(const int* locations, int count) {
    std::vector<Actor*> hostiles = GetHostileListOfCombatants(true, false);
    std::vector<Actor*> out;
    for (int i = 0; i < count; ++i) {
        for (Actor* actor : hostiles) {
            if (actor->GetRelativeLocation() == locations[i]) out.push_back(actor);
        }
    }
    return out;
}

namespace {

// The column group of a location: 1-3, 4-6, otherwise 7-9.
const int* ColumnGroup(int location) {
    // Static storage keeps the returned pointer valid after the call.
    static const int kGroups[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    if (location >= 1 && location <= 3) return kGroups[0];
    if (location >= 4 && location <= 6) return kGroups[1];
    return kGroups[2];
}

}  // namespace

// Hits the three consecutive locations around the target: a target on 5 gives 4, 5 and 6. A
// location outside the grid falls into the 7 to 9 group.
std::vector<Actor*> Actor::GetRowDamageTargets() {
    if (!currentTarget_) return {};
    return HostilesOnLocations(ColumnGroup(currentTarget_->GetRelativeLocation()), 3);
}

// Hits the target's lane through all three columns: a target on 5 has row 2, which gives 2, 5 and
// 8. Unlike the row version, a target outside the grid gives an empty list.
std::vector<Actor*> Actor::GetColumnDamageTargets() {
    if (!currentTarget_) return {};
    static const int kLanes[3][3] = {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    int lane = currentTarget_->GetBattleRowOfCombatants();
    if (lane < 1 || lane > 3) return {};
    return HostilesOnLocations(kLanes[lane - 1], 3);
}

// The group is chosen by this actor's own location, not by its target's, and the result is ordered
// by location.
std::vector<Actor*> Actor::GetFriendColumnDamageTargets() {
    std::vector<Actor*> friends = GetFriendlyListOfCombatants(true, false);
    if (friends.empty()) return friends;
    const int* group = ColumnGroup(GetRelativeLocation());
    std::vector<Actor*> out;
    for (int i = 0; i < 3; ++i) {
        for (Actor* actor : friends) {
            if (actor->GetRelativeLocation() == group[i]) out.push_back(actor);
        }
    }
    return out;
}

// Compares health shares by cross multiplication in 64 bits, so the products of two ints can't
// overflow. With 30 of 100 as lowest, 20 of 50 gives 2000 against 1500 and does not replace it,
// although its health is lower. On a tie the earlier friend stays.
std::vector<Actor*> Actor::GetFriendHpMinTargets() {
    std::vector<Actor*> friends = GetFriendlyListOfCombatants(true, false);
    if (friends.empty()) return {};
    Actor* lowest = friends.front();
    for (size_t i = 1; i < friends.size(); ++i) {
        Actor* other = friends[i];
        // health / max < lowest health / lowest max, without dividing
        long long left = static_cast<long long>(other->health_) * lowest->maxHealth_;
        long long right = static_cast<long long>(lowest->health_) * other->maxHealth_;
        if (left < right) lowest = other;
    }
    return {lowest};
}

// Side 1 aims at hostiles and any other side at friends. Modes without a case fall back to the
// current target or to the actor itself.
std::vector<Actor*> Actor::CollectByPattern(int side, int mode) {
    if (side == 1) {
        switch (mode) {
            case 5: return GetAllDamageTargets();
            case 7: return GetColumnDamageTargets();
            case 8: return GetRowDamageTargets();
            default: return GetSingleDamageTargets();
        }
    }
    switch (mode) {
        case 5: return GetAllFriendTargets();
        case 9: return GetFriendHpMinTargets();
        default: return GetSelfTarget();
    }
}

std::vector<Actor*> Actor::GetSpecifyHostileListOfCombatants(int skillId) {
    const SkillRecord* record = BattleHost::Get()->GetSkillMapTable(skillId);
    if (!record) return GetSingleDamageTargets();
    return CollectByPattern(record->target, record->mode);
}

// Uses the same patterns as the damage version but reads the state fields of the record, so a
// skill can hurt one group and put its buff on another.
std::vector<Actor*> Actor::GetSpecifyHostileListOfCombatantsForBuff(int skillId) {
    const SkillRecord* record = BattleHost::Get()->GetSkillMapTable(skillId);
    if (!record) return GetSingleDamageTargets();
    return CollectByPattern(record->state_own, record->state_mode);
}

Actor* Actor::GetOneOfTargeetsForAttack() {
    // With preference 3 the actor searches its own lane through all columns before trying another:
    // from row 2 the order is 2, 5, 8, then 1, 4, 7.
    static const int kLaneFirst[3][9] = {
        {1, 4, 7, 2, 5, 8, 3, 6, 9}, {2, 5, 8, 1, 4, 7, 3, 6, 9}, {3, 6, 9, 1, 4, 7, 2, 5, 8}};
    // Otherwise it clears the columns in turn, starting each with its own lane: from row 2 the
    // order is 2, 1, 3, then 5, 4, 6.
    static const int kColumnFirst[3][9] = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 1, 3, 5, 4, 6, 8, 7, 9}, {3, 1, 2, 6, 4, 5, 9, 7, 8}};
    // An actor outside the grid only finds a hostile whose relative location is 0.
    static const int kNoLane[1] = {0};
    int lane = GetBattleRowOfCombatants();
    const int* order = kNoLane;
    int count = 1;
    if (lane >= 1 && lane <= 3) {
        order = attackPreference_ == 3 ? kLaneFirst[lane - 1] : kColumnFirst[lane - 1];
        count = 9;
    }
    std::vector<Actor*> hostiles = GetHostileListOfCombatants(true, false);
    // The location order is the outer loop, so preference wins over list order. The choice is only
    // returned; the current target stays unchanged.
    for (int i = 0; i < count; ++i) {
        for (Actor* actor : hostiles) {
            if (actor->GetRelativeLocation() == order[i]) return actor;
        }
    }
    return nullptr;
}

}  // namespace ai
