#include "data/records/BadgeRecord.h"
