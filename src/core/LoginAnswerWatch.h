#pragma once
// Watches the one request of the account screens that waits for its answer
// (the registration, the login, the role list): when the connection closes
// before the answer comes, or no answer comes within kAnswerSeconds, the
// wait ends as a failed connect does: one log line, the connection closed,
// the loading mask removed, a quick start ended, "UI_Network_ConnectFailed"
// shown and the login stage requested. Without it the account form would
// wait behind its mask for ever. Main thread.
class LoginAnswerWatch {
public:
    // How long an account request may wait for its answer, in seconds.
    static constexpr int kAnswerSeconds = 10;

    // `msgCmd` has just been sent and waits for its answer; it replaces the
    // request watched before.
    static void Watch(int msgCmd);
    // The answer to `msgCmd` (its reply or its generic result) has come.
    static void Answered(int msgCmd);
    // Ends the wait when the connection has closed or the time is up; once a
    // frame while the account screens are open.
    static void Update();
    // Forgets the request watched (a new login stage).
    static void Forget();
    // The request watched, 0 for none.
    static int Watched();
};
