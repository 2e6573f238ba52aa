#pragma once
// What the fusion screen asks of the fusion comparison screen
// (cvRoleInfoMainLayer), which lives with the spirit hall's screens and reads
// the fusion screen's kept values: to fill itself once opened. The spirit
// hall's library registers the implementation when it loads; without one the
// comparison opens unfilled.
namespace eng {
class Node;
}

class cvFusionComparisonPort {
public:
    virtual ~cvFusionComparisonPort() = default;
    // Fills the comparison screen just opened (its UpdateUI).
    virtual void UpdateUI(eng::Node* comparison) = 0;

    // The port stays registered for the process; null unregisters.
    static void Register(cvFusionComparisonPort* port);
    static cvFusionComparisonPort* Get();
};
