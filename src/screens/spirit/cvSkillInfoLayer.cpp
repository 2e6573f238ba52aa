#include "screens/spirit/cvSkillInfoLayer.h"

KX_REGISTER_LOADER("cvSkillInfoLayer", cvSkillInfoLayerLoader)

cvSkillInfoLayer* cvSkillInfoLayer::create() { return createScreen<cvSkillInfoLayer>(); }
