#pragma once
// What the response dispatcher asks of the screens around a reply: the toast
// of a result's text and the removal of the loading mask; and what the
// client's waiting requests ask of the mask: whether it is up. The UI
// framework registers the answer at static initialisation; without one
// nothing is shown or removed and the mask is never up. Main thread.
#include <string>

class ScreenReplyPort {
public:
    virtual ~ScreenReplyPort() = default;

    virtual void ShowToast(const std::string&) {}
    virtual void RemoveMask() {}
    virtual bool MaskShown() { return false; }

    // Not owned; null restores the do-nothing answer.
    static void Register(ScreenReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static ScreenReplyPort* Get();
};
