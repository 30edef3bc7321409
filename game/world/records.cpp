// records.cpp: the world's global tables and the names of its enumerations.
#include "game/game.h"

CareerRecord gCareer;
PlayerRecord gPlayers[kPlayerCount];
TeamRecord gTeams[kTeamSlots];
int16_t gTeamCount;
LeagueRecord gLeagues[kLeagueCount];
NameEntry gFirstNames[kFirstNameSlots];
int16_t gFirstNameCount;
NameEntry gSurnames[kSurnameSlots];
int16_t gSurnameCount;
MatchLineupEntry gLineups[2][kLineupSize];
MatchLineupEntry (&gHomeLineup)[kLineupSize] = gLineups[0];
MatchLineupEntry (&gAwayLineup)[kLineupSize] = gLineups[1];
int16_t gLeagueDay;
int16_t gSeasonIndex;
uint8_t gUserTeamRelegated;
int16_t gReservedWords[3];
MatchResult gMatchResult;

const char* const kNationNames[kLeagueCount + 1] = {
    "",            // none
    "GERMANY",     // Germany
    "SPAIN",       // Spain
    "FRANCE",      // France
    "ENGLAND",     // England
    "ITALY",       // Italy
    "NETHERLAND",  // Netherland
    "BRAZIL",      // Brazil
    "USA",         // Usa
};

const char* const kKeeperSkillNames[4] = {
    "Handling",  // Handling
    "Reflexes",  // Reflexes
    "Jumping",   // Jumping
    "Charisma",  // Charisma
};

const int16_t kNationNationality[kLeagueCount + 1] = {
    0,   // none
    2,   // Germany: german names
    7,   // Spain: spanish
    14,  // France: french
    10,  // England: english
    3,   // Italy: italian
    12,  // Netherland: holland
    1,   // Brazil: spanish
    34,  // Usa: english
};
