#include "tests/support/EngineTest.h"
