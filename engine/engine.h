// engine.h: the engine's chief header: every K class the game uses, one header per class.
#pragma once

#include "engine/system.h"     // KSystem: program folder, data files, clock, alerts, waits, shell
#include "engine/inifile.h"    // KIniFile: INI text files read whole, looked up by section and key
#include "engine/display.h"    // KDisplay: the one window, its OpenGL context, presents, the quit flag
#include "engine/controls.h"   // KControls, KKeyId: polled keyboard, mouse and cursor
#include "engine/logset.h"     // KLogSet: the four log streams (never opened in this game)
#include "engine/graphic.h"     // KGraphic: pictures as textures, 2D drawing and view, screenshots
#include "engine/bitmapfont.h"  // KBitmapFont: text from a font picture and a glyph table
#include "engine/sound.h"      // KSound: sound effects over 1..9 voices and the streamed Ogg Vorbis music
