#pragma once

// Whether OpenAL can open a sound device (a virtual machine, a container or a
// desktop without PulseAudio has none). Asked once, before any sound or music
// object exists: SFML would otherwise open the device itself and, failing,
// report OpenAL's errors again and again, every frame and from the music's
// thread. Opens and closes the default device; without one says so in one line.
bool soundDeviceOpens();
// The same look, saying nothing: whether a device opens now.
bool soundDeviceFound();

// Keeps the sound libraries' own messages off the terminal, by their own
// means: ALSA's error handler (when ALSA is there) and OpenAL Soft's log
// level (unless ALSOFT_LOGLEVEL is set already). The game's own line says what
// the player needs to know. Called before OpenAL is first used; zorbelline
// --verbose leaves the libraries to speak.
void quietSoundLibraries();

// Whether the device the game's sounds play on is still there, as far as
// OpenAL can tell (a USB headset pulled out); true while no sound has made
// one current, or when OpenAL cannot tell.
bool soundDeviceConnected();
