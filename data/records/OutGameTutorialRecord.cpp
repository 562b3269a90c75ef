#include "data/records/OutGameTutorialRecord.h"
