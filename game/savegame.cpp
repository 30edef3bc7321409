// savegame.cpp: the ten savegame slots "save\slot0".."save\slot9": their labels.
#include <cstdio>

#include "game/game.h"

char gSlotLabels[kSaveSlotCount][kSlotLabelSize];
SaveTime gSaveTime;

void ReadSlotLabels() {
  for (int slot = 0; slot < kSaveSlotCount; ++slot) {
    std::snprintf(gSlotLabels[slot], sizeof gSlotLabels[slot], "%s", "Empty Savegame Slot");
    char name[32];
    std::snprintf(name, sizeof name, "save\\slot%d", slot);
    FILE* file = KSystem::OpenAppFile(name, "rb");
    if (!file) continue;
    CareerRecord saved;
    // Only a whole career record gives a label; a shorter file shows the slot as empty.
    if (std::fread(&saved, 1, sizeof saved, file) == sizeof saved) {
      saved.saveLabel[sizeof saved.saveLabel - 1] = 0;  // the file's text need not be terminated
      std::snprintf(gSlotLabels[slot], sizeof gSlotLabels[slot], "%.254s", saved.saveLabel);
    }
    std::fclose(file);
  }
  gSaveTime.when = std::time(nullptr);
  localtime_r(&gSaveTime.when, &gSaveTime.local);
}

// Saving and loading come with the savegames.
bool WriteSaveSlot(int16_t) { return false; }
bool ReadSaveSlot(int16_t) { return false; }
