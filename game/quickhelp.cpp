// quickhelp.cpp: the quick help, the line at the top of six screens about what lies under the pointer.
