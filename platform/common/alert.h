// alert.h: what the shared alert call asks of the backend it is built with (not for the engine).
#pragma once

// The backend's own alert: a box on the screen, a line in a log, a record the tests read. Called by
// Sys_ShowAlert for every alert that no test recorder takes.
void PlatAlert_Show(const char* caption, const char* text);
