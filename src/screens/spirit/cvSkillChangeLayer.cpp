#include "screens/spirit/cvSkillChangeLayer.h"

KX_REGISTER_LOADER("cvSkillChangeLayer", cvSkillChangeLayerLoader)

cvSkillChangeLayer* cvSkillChangeLayer::create() { return createScreen<cvSkillChangeLayer>(); }
