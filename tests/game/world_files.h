// world_files.h: writes small teams and name files for the world tests, and records alerts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/game.h"

namespace world_files {

// One team of a fixture teams file.
struct Team {
  std::string name;
  int fame, nation, division;
};

// The 174 teams of the shipped layout: per nation its ids, 18 first-division teams (16 for the USA)
// and the rest in division 2; team 174 is in the USA's second division. Fames 40..80.
inline std::vector<Team> StandardTeams() {
  const int firstIds[9] = {0, 1, 23, 45, 67, 89, 112, 134, 155};
  const int lastIds[9] = {0, 22, 44, 66, 88, 111, 133, 154, 174};
  std::vector<Team> teams(175);
  for (int nation = 1; nation <= 8; ++nation) {
    int firstDivision = nation == 8 ? 16 : 18;
    for (int id = firstIds[nation]; id <= lastIds[nation]; ++id) {
      int rank = id - firstIds[nation];
      teams[id] = {"Team " + std::to_string(id), 40 + (id * 7) % 41, nation, rank < firstDivision ? 1 : 2};
    }
  }
  return teams;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline void WriteTeams(const std::string& folder, const std::vector<Team>& teams) {
  std::string text;
  for (size_t id = 1; id < teams.size(); ++id) {
    const Team& t = teams[id];
    text += "[" + std::to_string(id) + "]\r\nName=" + t.name + "\r\nFame=" + std::to_string(t.fame) +
            "\r\nNation=" + std::to_string(t.nation) + "\r\nDivision=" + std::to_string(t.division) + "\r\n";
  }
  WriteFile(folder + "/teams.ini", text);
}

// A name file whose names are the file's stem and the section number, e.g. "german-name2".
inline void WriteNames(const std::string& folder, const std::string& file, int count) {
  std::string stem = file.substr(0, file.find('.'));
  std::string text;
  for (int s = 1; s <= count; ++s)
    text += "[" + std::to_string(s) + "]\r\nN=" + stem + std::to_string(s) + "\r\n";
  WriteFile(folder + "/" + file, text);
}

// A complete, valid world under folder (created by the caller): the standard teams and every name
// file with at most `namesPerFile` names (the loader reads the rest as empty names).
inline void WriteWorld(const std::string& folder, int namesPerFile = 1 << 30) {
  WriteTeams(folder, StandardTeams());
  for (const NameFileInfo& f : kNameFiles)
    WriteNames(folder, f.file, f.count < namesPerFile ? f.count : namesPerFile);
}

// Alerts shown while a recorder is installed.
inline std::vector<std::string>& Alerts() {
  static std::vector<std::string> alerts;
  return alerts;
}
inline void RecordAlert(const char* caption, const char* text) {
  Alerts().push_back(std::string(caption) + "|" + text);
}

}  // namespace world_files
