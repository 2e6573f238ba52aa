#include "screens/spirit/cvShilingge40layer.h"

#include "core/utils/PlaceholderCalls.h"

KX_REGISTER_LOADER("cvShilingge40layer", cvShilingge40layerLoader)

cvShilingge40layer* cvShilingge40layer::create() { return createScreen<cvShilingge40layer>(); }

void cvShilingge40layer::ShowMainPet() { RecordPlaceholderCall("cvShilingge40layer::ShowMainPet"); }

void cvShilingge40layer::RefleshPanel() { RecordPlaceholderCall("cvShilingge40layer::RefleshPanel"); }

void cvShilingge40layer::ShowAttrsChangeList() { RecordPlaceholderCall("cvShilingge40layer::ShowAttrsChangeList"); }

void cvShilingge40layer::GuideLoop(int) { RecordPlaceholderCall("cvShilingge40layer::GuideLoop"); }

void cvShilingge40layer::InitPanel() { RecordPlaceholderCall("cvShilingge40layer::InitPanel"); }

void cvShilingge40layer::LevelUpRefleshPetPanel() {
    RecordPlaceholderCall("cvShilingge40layer::LevelUpRefleshPetPanel");
}
