#pragma once
// Plays the player's part at the account screens, which do not act by
// themselves yet: at the login screen it starts a quick start, or logs into
// a given account, as the login screen's buttons would; at the name input
// it enters a random role name; at the first-pet choice it takes the first
// starting pet. Each action is printed (never the password).
#include <functional>
#include <string>

class HeadlessPlayer {
public:
    using Output = std::function<void(const std::string& line)>;

    enum class Road {
        QuickStart,  // a generated account, or the one the last quick start made
        Account,     // the given account and password
    };

    // Lines go to `output`, or to standard output when it is empty.
    HeadlessPlayer(Road road, std::string account = std::string(), std::string password = std::string(),
                   Output output = Output());

    // After each frame: acts on what the frame left open.
    void AfterFrame(unsigned long frame);
    // Whether the main scene has been entered.
    bool ReachedMainScene() const { return mReachedMainScene; }

    // Makes a server at these addresses the chosen one, as an entry of the
    // server list of its own: the login screen copies it into the
    // configuration whenever it opens. After the game has started.
    static void PointAt(const std::string& loginHost, int loginPort, const std::string& gameHost, int gamePort);
    // A role name of the name table's parts and two digits, at most 16 bytes.
    static std::string RandomRoleName();

    // The starting pet the first-pet choice shows first, and its place.
    static constexpr int kFirstPetCode = 100;
    static constexpr int kFirstPetIndex = 0;

private:
    void Say(unsigned long frame, const std::string& what);

    Road mRoad;
    std::string mAccount;
    std::string mPassword;
    Output mOutput;
    bool mStarted = false;
    bool mNameScreenOpen = false;
    bool mPetScreenOpen = false;
    bool mReachedMainScene = false;
};
