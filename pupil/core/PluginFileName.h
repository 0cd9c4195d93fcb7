#pragma once

// The plug-in file of a screen is a fact the teacher program and the setup share with the
// pupil program; it lives in the foundation.
#include "foundation/ScreenPlugin.h"
