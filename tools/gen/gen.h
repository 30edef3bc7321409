// The data generator's modules: each writes its share of the program folder and says whether it all worked.
#pragma once

#include <string>

// Every entry point returns false when a file could not be drawn, encoded or written (the build then
// fails); the message has already gone to stderr. Directories exist before the call.

// Draws gfx/fonts.png and gfx/font.png and writes the glyph-table source for the tables library.
bool GenerateFonts(const std::string& gfxDir, const std::string& tableSourcePath);

// Draws every other picture of gfx/ (backgrounds, logos, faces, pointers).
bool GeneratePictures(const std::string& gfxDir);

// Synthesises the effects and the music of snd/ and encodes them as Ogg Vorbis.
bool GenerateSounds(const std::string& sndDir);

// Writes data/: teams.ini, the name files and the two hotspot layout files. toolsDataDir holds the
// source lists in the repository (tools/data).
bool GenerateData(const std::string& dataDir, const std::string& toolsDataDir);
