// results.cpp: the fixtures the user does not play, simulated, and the results of every fixture.
