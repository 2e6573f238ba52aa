#pragma once
// The card animation shell of a box opening.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectOpenBoxLayer, false);
