// engine.h: the engine's chief header: every K class the game uses, one header per class.
#pragma once

#include "engine/system.h"     // KSystem: program folder, data-file names, clock, alerts, waits, shell
