#pragma once
// The card animation shell of a shining card.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectShineCardLayer, false);
