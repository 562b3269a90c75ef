#include "data/record/BattleOptionRecord.h"
