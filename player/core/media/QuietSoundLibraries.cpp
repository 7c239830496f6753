#include "player/core/media/QuietSoundLibraries.h"

#include "player/core/media/SharedLibrary.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>

namespace {

Q_LOGGING_CATEGORY(soundLog, "velmora.sound", QtWarningMsg)

// The libraries' own declarations, which the build need not have the headers of.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);
using JackMessageHandler = void (*)(const char*);
using JackSetMessageHandler = void (*)(JackMessageHandler);
using PipeWireInit = void (*)(int*, char***);
using PipeWireSetLogLevel = void (*)(int);
constexpr int PipeWireLogNone = 0; // SPA_LOG_LEVEL_NONE

void AlsaSays(const char* file, int line, const char* function, int error, const char* format,
              ...) {
    if (!soundLog().isDebugEnabled()) {
        return;
    }
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    qCDebug(soundLog, "ALSA %s:%d (%s): %s (%d)", file, line, function, text, error);
}

void JackSays(const char* text) {
    qCDebug(soundLog, "JACK: %s", text);
}

} // namespace

void QuietSoundLibraries() {
    SharedLibrary alsa("libasound.so.2", SharedLibrary::Opening::IfLoaded);
    AlsaSetErrorHandler setAlsaHandler = nullptr;
    if (alsa.Resolve("snd_lib_error_set_handler", setAlsaHandler)) {
        setAlsaHandler(&AlsaSays);
    }

    SharedLibrary jack("libjack.so.0", SharedLibrary::Opening::IfLoaded);
    JackSetMessageHandler setJackError = nullptr;
    JackSetMessageHandler setJackInfo = nullptr;
    if (jack.Resolve("jack_set_error_function", setJackError) &&
        jack.Resolve("jack_set_info_function", setJackInfo)) {
        setJackError(&JackSays);
        setJackInfo(&JackSays);
    }

    // PipeWire reads its level at its first initialisation, which therefore happens here; the
    // reference taken stays, so a later one of mpv's keeps the level. A user who asks for its
    // messages with PIPEWIRE_DEBUG gets them.
    if (!qEnvironmentVariableIsSet("PIPEWIRE_DEBUG")) {
        SharedLibrary pipeWire("libpipewire-0.3.so.0", SharedLibrary::Opening::IfLoaded);
        PipeWireInit init = nullptr;
        PipeWireSetLogLevel setLevel = nullptr;
        if (pipeWire.Resolve("pw_init", init) && pipeWire.Resolve("pw_log_set_level", setLevel)) {
            init(nullptr, nullptr);
            setLevel(PipeWireLogNone);
        }
    }
}
