#pragma once

#include <fluidsynth.h>

// FluidSynth's functions, from the library opened on first use rather than linked, like
// libmpv's (MpvLibrary.h): nothing of the MIDI engine is loaded before a MIDI file is played.
// Each member is the C function of the same name.
#define VELMORA_FLUIDSYNTH_FUNCTIONS(F)                                                            \
    F(fluid_set_log_function)                                                                      \
    F(fluid_free)                                                                                  \
    F(new_fluid_settings)                                                                          \
    F(delete_fluid_settings)                                                                       \
    F(fluid_settings_dupstr)                                                                       \
    F(fluid_settings_setstr)                                                                       \
    F(new_fluid_synth)                                                                             \
    F(delete_fluid_synth)                                                                          \
    F(fluid_synth_sfload)                                                                          \
    F(fluid_synth_all_sounds_off)                                                                  \
    F(fluid_synth_system_reset)                                                                    \
    F(fluid_synth_process)                                                                         \
    F(new_fluid_player)                                                                            \
    F(delete_fluid_player)                                                                         \
    F(fluid_player_add_mem)                                                                        \
    F(fluid_player_play)                                                                           \
    F(fluid_player_stop)                                                                           \
    F(fluid_player_set_tempo)                                                                      \
    F(fluid_player_get_status)                                                                     \
    F(fluid_player_get_current_tick)                                                               \
    F(new_fluid_audio_driver)                                                                      \
    F(new_fluid_audio_driver2)                                                                     \
    F(delete_fluid_audio_driver)

struct FluidSynthLibrary {
#define VELMORA_FLUIDSYNTH_MEMBER(name) decltype(&::name) name = nullptr;
    VELMORA_FLUIDSYNTH_FUNCTIONS(VELMORA_FLUIDSYNTH_MEMBER)
#undef VELMORA_FLUIDSYNTH_MEMBER

    // The functions, or null when FluidSynth cannot be opened (the reason went to the log).
    // Opened once, on the first call; a call from another thread meanwhile waits for it.
    [[nodiscard]] static const FluidSynthLibrary* Get();
};
