#pragma once
// Asks whether a node's tree is walked children first whatever the visitor's
// order (the paged carousel view does that, so that it is served before its
// cells). The widget library registers the answer; without it no node is.
namespace eng {
class Ref;
}

class kxVisitOrderPort {
public:
    virtual ~kxVisitOrderPort() = default;
    virtual bool VisitsChildrenFirst(eng::Ref* object) = 0;

    // Not owned; null removes it.
    static void Register(kxVisitOrderPort* port);
    static kxVisitOrderPort* Get();
};
