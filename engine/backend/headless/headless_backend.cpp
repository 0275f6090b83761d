// The headless backend: a fixed-step clock and no window.
#include "engine/core/world.h"
