#pragma once
// The card animation shell of a treasure box.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectTreasureBoxLayer, false);
