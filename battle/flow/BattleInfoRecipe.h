#pragma once
// The recipe a developer battle's description is built from; it lives with the battle resources.
#include "battle/resources/BattleInfoRecipe.h"
