#pragma once
// What the story dialog asks of the home screen: hide its assistant button
// while a dialog runs and show it again when the dialog ends. The home screen
// registers the answer (it acts only while the home screen is open); without
// it nothing happens.
class kxAssistantButtonPort {
public:
    virtual ~kxAssistantButtonPort() = default;
    virtual void SetAssistantButtonVisible(bool visible) = 0;

    // Not owned; null removes it.
    static void Register(kxAssistantButtonPort* port);
    static kxAssistantButtonPort* Get();
    // Through the registered answer, when there is one.
    static void SetVisible(bool visible);
};
