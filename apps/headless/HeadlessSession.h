#pragma once
// Plays a session from the home screen on, as a person would, by taps and
// drags on the screens' own buttons: the home screen's battle button, world
// 1000 on the world map, the zone map's formation button, the formation's
// auto-formation and close buttons, the zone map's fight button; in the
// battle an ultimate dragged out of the HUD and the next-round button
// whenever it shows, to the battle's result; the result screen read and
// closed, the maps closed back to the home screen; then the home screen's
// store button, the shop's summon tab, a free draw and its result's confirm,
// and the shop closed. One line is printed per step; a step whose outcome
// does not come within its frames stops the session.
#include <functional>
#include <string>
#include <vector>

class HeadlessSession {
public:
    using Output = std::function<void(const std::string& line)>;

    // Lines go to `output`, or to standard output when it is empty.
    explicit HeadlessSession(Output output = Output());

    // After each frame (once the main scene has been reached): acts when the
    // game is ready for the next step and checks what the last one led to.
    // Back in the login stage (a lost connection) the session has failed.
    void AfterFrame(unsigned long frame);

    // Every step has happened.
    bool Done() const { return mNext >= mSteps.size() && !mFailed; }
    // A step did not happen in its frames; FailedStep says which and why.
    bool Failed() const { return mFailed; }
    const std::string& FailedStep() const { return mFailure; }
    // A summary of the session once done: the battle's result and the draw.
    std::string Summary() const;

    // The chapter fought: the first stage of world 1000.
    static constexpr int kWorld = 1000;

private:
    // Prints one line of the player's ("frame 12: player: taps ...").
    using Say = std::function<void(const std::string& line)>;
    struct Step {
        std::string what;                     // named in the failure line
        std::function<bool()> ready;          // the game is ready for the action
        std::function<bool(const Say&)> act;  // says what it does and does it; false when the target is not there
        std::function<bool()> happened;       // what the action leads to
        unsigned long frames;                 // frames allowed, counted from the step's start
        unsigned long retryEvery = 0;         // frames after which the action is tried again (0: never)
        std::function<void(const Say&)> meanwhile = nullptr;  // each frame while waiting for the outcome
    };

    void BuildSteps();
    void Fail(const std::string& why);

    Output mOutput;
    std::vector<Step> mSteps;
    size_t mNext = 0;
    unsigned long mStepFrames = 0;   // frames since the current step began
    unsigned long mReadyFrames = 0;  // consecutive frames the current step has been ready
    unsigned long mActedAt = 0;      // mStepFrames when the action last ran (0: not yet)
    bool mFailed = false;
    std::string mFailure;

    // What the session saw.
    int mChapter = 0;
    int mRounds = 0;
    bool mUltimateReleased = false;
    bool mWon = false;
    int mStars = 0;
    std::string mDrawnPet;
};
