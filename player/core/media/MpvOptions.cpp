#include "player/core/media/MpvOptions.h"

std::vector<std::pair<QByteArray, QByteArray>> MpvOptions(bool nullOutput, quintptr videoWindow) {
    std::vector<std::pair<QByteArray, QByteArray>> options;
    const auto option = [&options](const char* name, QByteArray value) {
        options.emplace_back(name, std::move(value));
    };
    if (nullOutput) {
        option("ao", "null");
    }
    if (nullOutput || videoWindow == 0) {
        option("vo", "null");
    } else {
        // mpv draws the video into a child window of the display's own X window.
        option("wid", QByteArray::number(static_cast<quint64>(videoWindow)));
        // Only outputs that draw into a given X window, tried in this order: mpv would otherwise
        // skip to one that opens a window of its own. OpenGL through EGL, software rendering
        // allowed (a machine without a GPU); where that fails, XVideo or plain X11.
        option("vo", "gpu,xv,x11");
        option("gpu-context", "x11egl");
        option("gpu-sw", "yes");
    }
    // The system mixer shows the stream under the player's name.
    option("audio-client-name", "Velmora");
    // A machine without a sound device still plays (silently) rather than failing every file.
    option("audio-fallback-to-null", "yes");
    // At the end mpv holds the last frame and keeps position and length readable.
    option("keep-open", "yes");
    // Not paused there: the sound output plays out the end it holds.
    option("keep-open-pause", "no");
    option("idle", "yes");
    option("force-window", "no");
    option("audio-display", "no"); // cover art would hide the component's display
    option("input-default-bindings", "no");
    option("input-vo-keyboard", "no");
    option("input-cursor", "no"); // clicks on the video reach the display underneath
    option("config", "no");
    option("load-scripts", "no");
    option("osc", "no");
    option("ytdl", "no");
    option("load-stats-overlay", "no");
    option("load-osd-console", "no");
    option("load-auto-profiles", "no");
    option("resume-playback", "no");
    option("sub-auto", "no");
    return options;
}
