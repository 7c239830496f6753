#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Generated trees of small tagged MP3 files, shared by the benchmarks.
namespace bench {

// A fresh directory under the system's temporary directory, removed with the object.
class TempTree {
public:
    explicit TempTree(const std::string& prefix);
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    ~TempTree();
    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

// `dirs` directories of `filesPerDir` files each: 1 KiB of audio-like bytes and an ID3v1 tag
// with artist "Artist <d>" and title "Title <d>-<f>". With `id3v2`, each file starts with an
// ID3v2.3 tag of the same fields and 256 bytes of padding, as taggers write them.
void MakeTaggedTree(const std::filesystem::path& root, std::size_t dirs, std::size_t filesPerDir,
                    bool id3v2 = false);

} // namespace bench
