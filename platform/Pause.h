// The pause between animation frames; tests replace it so animations run instantly.
#pragma once

using PauseHandler = void (*)(int milliseconds);

// Sleeps the calling thread, or calls the installed handler instead.
void Pause(int milliseconds);
// nullptr restores the real sleep.
void SetPauseHandler(PauseHandler handler);
