#pragma once
// Dispatch of received messages by id, and the texts of result codes. One
// handler per message id from 1000 to 1360; an id without a registered
// handler reaches OnMsgDefault, which does nothing. Everything here runs on
// the main thread, from the per-frame pump of the message manager.
#include <array>
#include <string>

class MessageListener {
public:
    // A handler gets the message body and its length; it answers false when
    // the body does not parse as its message.
    using Handler = bool (*)(const void* body, int length);

    static constexpr int kFirstMsgCmd = 1000;
    static constexpr int kLastMsgCmd = 1360;
    static constexpr int kMsgCount = kLastMsgCmd - kFirstMsgCmd + 1;  // 361

    // IniMsgSize, then Register. Runs once, at load, for g_MsgListener.
    MessageListener();
    ~MessageListener();

    MessageListener(const MessageListener&) = delete;
    MessageListener& operator=(const MessageListener&) = delete;

    // Sets every one of the 361 entries to OnMsgDefault. Main thread.
    void IniMsgSize();
    // Stores the handler of msg_cmd for 1000 <= msg_cmd <= 1360; other ids
    // (and a null handler) are ignored. Main thread.
    void SetMsgContext(int msg_cmd, Handler handler);
    // Calls the handler of msg_cmd and answers its result; an id outside
    // 1000 to 1360 calls nothing and answers true. Main thread.
    bool OnRecv(int msg_cmd, const void* body, int length);
    // Fills the handler table. Main thread (static initialisation).
    void Register();
    // At shut-down: nothing to release. Main thread.
    void Release();

    // The handler of every id without one of its own: does nothing.
    static bool OnMsgDefault(const void* body, int length);

    // The UI text key of a result code ("RET_LOGIN_VERSION" for 1003), or
    // an empty text for 0 and every code without a key. Main thread.
    static std::string GetErrorTipsKey(int code);
    // The text of the result code's key in the UI text table; empty for 0,
    // for every code without a key, and for a key the table lacks. Main thread.
    static std::string GetErrorTipsString(int code);

private:
    std::array<Handler, kMsgCount> handlers_;
};

// The one dispatcher, constructed at load time.
extern MessageListener g_MsgListener;
