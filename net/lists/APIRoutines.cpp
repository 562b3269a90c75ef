#include "net/lists/APIRoutines.h"
