#pragma once
// The card animation shell of a small card being chosen (the ten-summon result's cards).
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectLittleCardChooseLayer, true);
