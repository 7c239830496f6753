#pragma once

#include <mpv/client.h>

// libmpv's functions, from the library opened on first use rather than linked: linking it has
// the loader map some two hundred libraries (FFmpeg with every codec, every sound and video
// output) before main() runs, over a hundred milliseconds before the player's first window.
// Each member is the C function of the same name.
#define VELMORA_MPV_FUNCTIONS(F)                                                                   \
    F(mpv_create)                                                                                  \
    F(mpv_initialize)                                                                              \
    F(mpv_terminate_destroy)                                                                       \
    F(mpv_set_option_string)                                                                       \
    F(mpv_set_wakeup_callback)                                                                     \
    F(mpv_observe_property)                                                                        \
    F(mpv_wait_event)                                                                              \
    F(mpv_command)                                                                                 \
    F(mpv_command_ret)                                                                             \
    F(mpv_free_node_contents)                                                                      \
    F(mpv_get_property)                                                                            \
    F(mpv_set_property)                                                                            \
    F(mpv_set_property_string)                                                                     \
    F(mpv_error_string)

struct MpvLibrary {
#define VELMORA_MPV_MEMBER(name) decltype(&::name) name = nullptr;
    VELMORA_MPV_FUNCTIONS(VELMORA_MPV_MEMBER)
#undef VELMORA_MPV_MEMBER

    // The functions, or null when libmpv cannot be opened (the reason went to the log). The
    // first call opens the library and takes tens of milliseconds; a call from another thread
    // meanwhile waits for it, and every later call returns at once.
    [[nodiscard]] static const MpvLibrary* Get();
};
