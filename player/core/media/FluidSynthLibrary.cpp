/*
 * Fills the table of FluidSynth functions from the library at run time, all or nothing: callers
 * get either a complete table or null.
 */
#include "player/core/media/FluidSynthLibrary.h"

#include "player/core/media/SharedLibrary.h"

#include <QtGlobal>

#include <memory>

namespace {

std::unique_ptr<const FluidSynthLibrary> Open() {
    SharedLibrary library(VELMORA_FLUIDSYNTH_SONAME);
    auto functions = std::make_unique<FluidSynthLibrary>();
    bool complete = library.IsOpen();
#define VELMORA_FLUIDSYNTH_RESOLVE(name)                                                           \
    complete = complete && library.Resolve(#name, functions->name);
    // Expands to one lookup per listed name; after the first failure the && skips the remaining
    // lookups.
    VELMORA_FLUIDSYNTH_FUNCTIONS(VELMORA_FLUIDSYNTH_RESOLVE)
#undef VELMORA_FLUIDSYNTH_RESOLVE
    if (!complete) {
        qWarning("FluidSynth is not available: %s", library.Error().c_str());
        return nullptr;
    }
    return functions;
}

} // namespace

const FluidSynthLibrary* FluidSynthLibrary::Get() {
    // A failed open is kept as null too, so later calls do not try again.
    static const std::unique_ptr<const FluidSynthLibrary> functions = Open();
    return functions.get();
}
