#pragma once
// What the response dispatcher asks of the screens around a reply: the toast
// of a result's text and the removal of the loading mask. The UI framework
// registers the answer at static initialisation; without one both do
// nothing. Main thread, inside the message manager's per-frame pump.
#include <string>

class ScreenReplyPort {
public:
    virtual ~ScreenReplyPort() = default;

    virtual void ShowToast(const std::string&) {}
    virtual void RemoveMask() {}

    // Not owned; null restores the do-nothing answer.
    static void Register(ScreenReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static ScreenReplyPort* Get();
};
