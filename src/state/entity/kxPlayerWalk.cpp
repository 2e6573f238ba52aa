// The player's actor on a map: its nodes and its walk along a path of the
// current map's path finder, 300 points a second.
#include "ai/Geometry.h"
#include "base/utils/MiscUtil.h"
#include "engine/Color3B.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "state/entity/kxActionAnimationPort.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxPlayerServices.h"

namespace {

constexpr float kPointsPerSecond = 300.0f;
constexpr const char* kNameFont = "Thonburi";
constexpr float kNameSize = 18.0f;
// Also the state in which UpdatePosition does nothing.
constexpr int kStanding = 0;
constexpr int kRunning = 3;

}  // namespace

// The handle node is built first because the name label is attached to it; without a handle no
// label is made and the result is null.
eng::Node* kxPlayer::EnableActor(eng::Node* layer) {
    eng::Node* handle = BuildHandleAndSprite(layer);
    if (!handle) return nullptr;
    eng::Label* name = eng::Label::create(m_nickname, kNameFont, kNameSize);
    name->setPosition(GetHeadPosition());
    kxPlayer* owner = kxOwnerPlayerPort::OwnerPlayer();
    // Actor ids are compared, not pointers, so another object with the owner's id also gets the
    // green name; with no owner player the name is white.
    bool isOwner = owner && owner->getActorId() == m_actorId;
    name->setColor(isOwner ? eng::Color3B(0, 255, 0) : eng::Color3B(255, 255, 255));
    handle->addChild(name);
    setPlayerName(name);
    return handle;
}

bool kxPlayer::Stand() {
    m_actionState = kStanding;
    kxActionAnimationPort::Run(this, kStanding, CalActionTid(kStanding), m_normalizeDirection);
    return true;
}

void kxPlayer::Run() {
    m_actionState = kRunning;
    kxActionAnimationPort::Run(this, kRunning, CalActionTid(kRunning), m_normalizeDirection);
}

void kxPlayer::Update(float) {}

void kxPlayer::ChangeDirectionToPos(const eng::Point& point) {
    setNormalizeDirection((point - GetHandleNodePosition()).normalize());
}

// Milliseconds for one leg: 150 points give 150 / 300 * 1000 = 500, cut to a whole number before
// the direction factor adjusts it.
float kxPlayer::LegTime(const eng::Point& leg) {
    eng::Point unit = leg.normalize();
    ai::Point direction;
    direction.x = unit.x;
    direction.y = unit.y;
    int ms = MiscUtil::TruncateToInt(static_cast<double>(leg.length()) / kPointsPerSecond * 1000.0);
    return static_cast<float>(ai::get_moved_time_slice_mult_dir_factor(ms, direction));
}

// Prepares the walk without starting the running animation; RunToEndPosition does that afterwards.
void kxPlayer::SetEndPos(const eng::Point& end) {
    if (!m_handleNode) return;
    m_path.clear();
    std::vector<eng::Point> path;
    eng::Point start = m_handleNode->getPosition();
    if (!kxPlayerServices::Get()->FindPath(start, end, path)) return;
    // A path without points needs no walk, and the zero total keeps RunToEndPosition from calling
    // Run.
    if (path.empty()) {
        m_totalPathTime = 0.0f;
        return;
    }
    // While a leg is walked its end point stays at the front of m_path; UpdatePosition removes it
    // once the leg is done.
    m_path.assign(path.begin(), path.end());
    m_totalPathTime = 0.0f;
    eng::Point from = start;
    for (const eng::Point& to : path) {
        // Summed with the same LegTime that times the single legs, so the total and the legs
        // agree.
        m_totalPathTime += LegTime(to - from);
        from = to;
    }
    m_elapsedPathTime = 0.0f;
    m_destination = path.back();
    m_segmentStart = start;
    m_segmentEnd = path.front();
    m_segmentVector = m_segmentEnd - m_segmentStart;
    m_segmentTime = LegTime(m_segmentVector);
    m_elapsedSegmentTime = 0.0f;
    ChangeDirectionToPos(m_segmentEnd);
}

void kxPlayer::RunToEndPosition(const eng::Point& end) {
    SetEndPos(end);
    if (m_totalPathTime != 0.0f) Run();
}

// The leg gets a fresh clock, and the direction is set before Run because the animation is chosen
// with it.
void kxPlayer::StartLeg(const eng::Point& from, const eng::Point& to) {
    m_segmentVector = to - from;
    m_segmentTime = LegTime(m_segmentVector);
    m_elapsedSegmentTime = 0.0f;
    m_segmentStart = from;
    m_segmentEnd = to;
    ChangeDirectionToPos(to);
    Run();
}

void kxPlayer::UpdatePosition(float dt) {
    if (m_actionState == kStanding || !m_handleNode) return;
    // Whole milliseconds, the unit of LegTime: a dt of 0.0167 counts as 16.
    float step = static_cast<float>(MiscUtil::TruncateToInt(static_cast<double>(dt) * 1000.0));
    m_elapsedPathTime += step;
    // The total time is checked before the legs, and the node is put exactly on the destination
    // instead of on an interpolated point.
    if (m_elapsedPathTime >= m_totalPathTime) {
        m_handleNode->setPosition(m_destination);
        Stand();
        return;
    }
    m_elapsedSegmentTime += step;
    // StartLeg zeroes the leg clock, so a further pass happens only when the next leg takes no
    // time, and such a leg is skipped. After the loop the elapsed time is below m_segmentTime,
    // which keeps the division below from having a zero divisor.
    while (m_elapsedSegmentTime >= m_segmentTime) {
        m_elapsedSegmentTime -= m_segmentTime;
        if (!m_path.empty()) m_path.pop_front();
        if (m_path.empty()) {
            m_handleNode->setPosition(m_segmentEnd);
            Stand();
            return;
        }
        StartLeg(m_segmentEnd, m_path.front());
    }
    // After 250 ms of a 1000 ms leg the node stands a quarter of the way along the leg's vector.
    m_handleNode->setPosition(m_segmentStart + m_segmentVector * (m_elapsedSegmentTime / m_segmentTime));
}

eng::Point kxPlayer::CalMoveVelocity(float dt) const { return m_normalizeDirection * dt; }

bool kxPlayer::IsTeammate(const kxPlayer*) const {
    return true;
}
