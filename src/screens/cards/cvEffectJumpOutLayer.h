#pragma once
// The card animation shell of a card jumping out.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectJumpOutLayer, false);
