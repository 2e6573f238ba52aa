#pragma once
// The card animation shell of a card flying out.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectCardAnimationFlyOutLayer, false);
