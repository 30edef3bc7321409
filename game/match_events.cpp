// match_events.cpp: the events of one match minute: cards, injuries, substitutions, goals and shots.
