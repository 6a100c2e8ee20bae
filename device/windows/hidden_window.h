// A window of this process that is never shown: DirectInput ties a device
// to a top-level window of the process that reads it, also for a reader in
// the background and in a console program that has no window of its own.
#pragma once

#include "windows/win32_hid.h"

namespace kestro::windows_hid {

// Made on first use on the calling thread, kept for the process's life
// (DirectInput must outlive no window it was given); null if the system
// refused it, as Wine does without a display (its DirectInput then takes
// no window for background, shared access).
HWND hiddenWindow();

// Handles what was sent or posted to that window: a thread that pumps no
// messages of its own (kestroctl) calls this now and then, so that a
// program broadcasting to every window never waits on it.
void pumpHiddenWindow();

} // namespace kestro::windows_hid
