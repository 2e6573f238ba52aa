#pragma once
// The card animation shell of a tombstone.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvEffectTombstoneLayer, false);
