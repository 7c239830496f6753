/*
 * Opens libmpv at run time and fills a table of its functions, whole or not at all, which the
 * process then shares.
 */
#include "player/core/media/MpvLibrary.h"

#include "player/core/media/QuietSoundLibraries.h"
#include "player/core/media/SharedLibrary.h"

#include <QtGlobal>

#include <memory>

namespace {

std::unique_ptr<const MpvLibrary> Open() {
    SharedLibrary library(VELMORA_MPV_SONAME);
    auto functions = std::make_unique<MpvLibrary>();
    bool complete = library.IsOpen();
// The && stops the lookups at the first missing symbol, so the warning below gives the loader's
// words for that one.
#define VELMORA_MPV_RESOLVE(name) complete = complete && library.Resolve(#name, functions->name);
    VELMORA_MPV_FUNCTIONS(VELMORA_MPV_RESOLVE)
#undef VELMORA_MPV_RESOLVE
    if (!complete) {
        qWarning("libmpv is not available: %s", library.Error().c_str());
        return nullptr;
    }
    QuietSoundLibraries();
    return functions;
}

} // namespace

const MpvLibrary* MpvLibrary::Get() {
    static const std::unique_ptr<const MpvLibrary> functions = Open();
    return functions.get();
}
