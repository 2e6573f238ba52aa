#pragma once
// The card animation shell of cards being chosen.
#include "screens/cards/cvCardAnimationShell.h"

CV_CARD_ANIMATION_SHELL(cvCardsChooseLayer, false);
