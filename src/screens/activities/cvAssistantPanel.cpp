#include "screens/activities/cvAssistantPanel.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvAssistantPanel", cvAssistantPanelLoader)

cvAssistantPanel* cvAssistantPanel::create() { return createScreen<cvAssistantPanel>(); }

void cvAssistantPanel::ShowBtnState() { RecordPlaceholderCall("cvAssistantPanel::ShowBtnState"); }

void cvAssistantPanel::ShowRewardTip() { RecordPlaceholderCall("cvAssistantPanel::ShowRewardTip"); }
