#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Paths and file names as the file system gives them: bytes, not text.
namespace common {

// `path` with one "/" at its end; "" stays "" (the current directory, written as "./" by the
// callers that need it). Repeated slashes at the end become one, "/" stays "/".
[[nodiscard]] inline std::string WithTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/' && path[path.size() - 2] == '/') {
        path.pop_back();
    }
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// A name that ends in ".mp3" in any letter case, as the "*.mp3" pattern matches.
[[nodiscard]] constexpr bool IsMp3Name(std::string_view name) {
    constexpr std::string_view kExtension = ".mp3";
    if (name.size() < kExtension.size()) {
        return false;
    }
    const auto tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < kExtension.size(); ++i) {
        const char c = tail[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kExtension[i]) {
            return false;
        }
    }
    return true;
}

} // namespace common
