#include "data/record/BadgeRecord.h"
