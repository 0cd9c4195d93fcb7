#pragma once

// The colours belong to the engine's widget-free part, so that cores without widgets can
// use them; the cell's users may go on including them from here.
#include "engine/core/Colors.h"
