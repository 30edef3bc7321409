// mixer.h: the software mixer's own switch, for the audio device that feeds from it (not for the engine).
#pragma once

// Turns the mixer on (buffers can be made) or off (every buffer left over is freed). Called by
// SndDev_Open and SndDev_Close only, on the main thread, while the audio device is not pulling.
void SndMix_Begin();
void SndMix_End();
bool SndMix_IsOn();
