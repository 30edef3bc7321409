// leagueday.cpp: the league day, the week of the simulated world in all eight leagues.
