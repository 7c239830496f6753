#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

// The walk state the window's handlers share: the tree of the last count, which a tree run
// renames unchanged. Holds no widget: the window hands in what it must be told.
class MainModule {
public:
    struct Hooks {
        std::function<void()> yield;   // lets pending window events run
        std::function<bool()> stopped; // the program is closing: end the walk
    };

    explicit MainModule(Hooks hooks);

    // Collects the tree below `directory` into the directory list and counts its MP3 files.
    [[nodiscard]] std::int64_t ScanTree(const std::string& directory);

    [[nodiscard]] const std::vector<std::string>& DirList() const { return m_dirList; }
    [[nodiscard]] const std::string& BasePath() const { return m_basePath; }

private:
    // Lets pending events run; true when the walk must end.
    [[nodiscard]] bool Yield() const;

    Hooks m_hooks;
    std::string m_basePath;
    std::vector<std::string> m_dirList;
};

} // namespace quillet
