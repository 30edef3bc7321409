// match_save.cpp: the saves' shared part (save mode, Save Difficulty, outcome) and the instant save.
