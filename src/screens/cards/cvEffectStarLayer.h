#pragma once
// The card animation shell of stars.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectStarLayer, false);
