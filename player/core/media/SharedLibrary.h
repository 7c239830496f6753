#pragma once

#include <string>

// A system library opened at run time by its soname instead of being linked. It is never
// closed: the engines' libraries start threads and register handlers that outlive any moment
// at which closing would be safe, and the process keeps what it has loaded until it ends.
class SharedLibrary {
public:
    enum class Opening { Load, IfLoaded };

    // IfLoaded opens the library only when the process already holds it, and loads nothing.
    explicit SharedLibrary(const char* soname, Opening opening = Opening::Load);

    [[nodiscard]] bool IsOpen() const { return m_handle != nullptr; }
    // Why opening or the last Resolve() failed, as the loader said it.
    [[nodiscard]] const std::string& Error() const { return m_error; }

    // Points `function` at the library's symbol `name`; false, with `function` null, if the
    // library lacks it.
    template <typename Function>
    bool Resolve(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

private:
    [[nodiscard]] void* Symbol(const char* name);

    void* m_handle = nullptr;
    std::string m_error;
};
