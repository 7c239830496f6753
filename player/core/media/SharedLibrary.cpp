#include "player/core/media/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* soname, Opening opening) {
    // Bound at once: a missing symbol shows here, not as a crash in the middle of playback.
    m_handle =
        dlopen(soname, RTLD_NOW | RTLD_LOCAL | (opening == Opening::IfLoaded ? RTLD_NOLOAD : 0));
    if (m_handle == nullptr) {
        const char* error = dlerror();
        m_error = error != nullptr ? error : soname;
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (m_handle == nullptr) {
        return nullptr;
    }
    void* symbol = dlsym(m_handle, name);
    if (symbol == nullptr) {
        const char* error = dlerror();
        m_error = error != nullptr ? error : name;
    }
    return symbol;
}
