// match_strategic.cpp: the strategic save, one of three saving styles chosen against the shot.
