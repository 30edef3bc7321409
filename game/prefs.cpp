// prefs.cpp: the 60-byte preferences record and its file "prefs" in the program's folder.
#include <cstdio>
#include <cstring>

#include "game/game.h"

Preferences gPrefs;

namespace {

constexpr const char* kPreferencesFile = "prefs";

// A stored volume is a level 0..120 in steps of 10, as the options screen makes it.
int16_t BringVolumeIntoRange(int16_t volume) {
  if (volume < 0) return 0;
  if (volume > 120) return 120;
  return int16_t(volume / 10 * 10);
}

uint8_t BringFlagIntoRange(uint8_t flag) { return flag != 0 ? 1 : 0; }

// The i16 fields between the record in memory (host order) and the file (little-endian).
void SwapStoredWords(Preferences& prefs) {
  prefs.soundVolume = KSystem::ToHostOrder16(prefs.soundVolume);
  prefs.musicVolume = KSystem::ToHostOrder16(prefs.musicVolume);
  prefs.difficulty = KSystem::ToHostOrder16(prefs.difficulty);
}

}  // namespace

void SetPreferenceDefaults() {
  std::memset(&gPrefs, 0, sizeof gPrefs);
  gPrefs.difficulty = int16_t(Difficulty::Medium);
  gPrefs.arcadeSaves = 1;
}

void BringPreferencesIntoRange() {
  gPrefs.soundVolume = BringVolumeIntoRange(gPrefs.soundVolume);
  gPrefs.musicVolume = BringVolumeIntoRange(gPrefs.musicVolume);
  gPrefs.windowed = BringFlagIntoRange(gPrefs.windowed);
  gPrefs.changeDisplayDepth = BringFlagIntoRange(gPrefs.changeDisplayDepth);
  gPrefs.arcadeSaves = BringFlagIntoRange(gPrefs.arcadeSaves);
  gPrefs.firstRunDone = BringFlagIntoRange(gPrefs.firstRunDone);
  if (gPrefs.difficulty < int16_t(Difficulty::Easy)) gPrefs.difficulty = int16_t(Difficulty::Easy);
  if (gPrefs.difficulty > int16_t(Difficulty::Hard)) gPrefs.difficulty = int16_t(Difficulty::Hard);
}

bool ReadPreferencesFrom(const char* fileName) {
  FILE* file = KSystem::OpenAppFile(fileName, "rb");
  if (!file) return false;
  // A short file replaces only the leading bytes it holds; bytes past 60 are never looked at.
  Preferences stored = gPrefs;
  SwapStoredWords(stored);
  std::fread(&stored, 1, sizeof stored, file);
  std::fclose(file);
  SwapStoredWords(stored);
  gPrefs = stored;
  BringPreferencesIntoRange();
  return true;
}

bool WritePreferencesTo(const char* fileName) {
  Preferences stored = gPrefs;
  SwapStoredWords(stored);
  // Whole or not at all: a kill or a full disk during the write leaves the old file as it was.
  return KSystem::WriteFileWhole(KSystem::ResolveAppPath(fileName), &stored, sizeof stored);
}

void ReadPreferencesFile() { ReadPreferencesFrom(kPreferencesFile); }

void WritePreferencesFile() { WritePreferencesTo(kPreferencesFile); }
