// match_clock.cpp: the match clock: the minutes at the chosen speed, the halves and the stoppage time.
