#include "data/record/OutGameTutorialRecord.h"
