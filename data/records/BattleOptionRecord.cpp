#include "data/records/BattleOptionRecord.h"
