#pragma once

// The sound libraries that libmpv brings in write to stderr on their own: ALSA a dozen lines
// for every missing card, JACK and PipeWire a few for every server that does not run, each
// time an output is tried. This sends what they say to the log category "velmora.sound"
// (debug, off by default) instead. Only libraries already loaded are touched; call it once
// libmpv is open, before playback starts.
void QuietSoundLibraries();
