#pragma once
// The card animation shell of a card's back.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvCardBackLayer, true);
