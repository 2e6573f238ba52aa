#include "screens/spirit/cvRoleInfoMainLayer.h"

#include "core/utils/PlaceholderCalls.h"
#include "screens/pets/cvFusionComparisonPort.h"

KX_REGISTER_LOADER("cvRoleInfoMainLayer", cvRoleInfoMainLayerLoader)

namespace {

// The fusion screen fills the comparison through this port.
class ComparisonPort : public cvFusionComparisonPort {
public:
    void UpdateUI(eng::Node* comparison) override {
        if (auto* screen = dynamic_cast<cvRoleInfoMainLayer*>(comparison)) screen->UpdateUI();
    }
};

ComparisonPort gComparisonPort;
const bool gComparisonPortRegistered = (cvFusionComparisonPort::Register(&gComparisonPort), true);

}  // namespace

cvRoleInfoMainLayer* cvRoleInfoMainLayer::create() { return createScreen<cvRoleInfoMainLayer>(); }

void cvRoleInfoMainLayer::UpdateUI() { RecordPlaceholderCall("cvRoleInfoMainLayer::UpdateUI"); }
