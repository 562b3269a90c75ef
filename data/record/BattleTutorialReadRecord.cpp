#include "data/record/BattleTutorialReadRecord.h"
