#include "data/records/BattleTutorialReadRecord.h"
