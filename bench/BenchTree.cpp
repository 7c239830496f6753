#include "BenchTree.h"

#include "common/TagRecord.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace bench {

TempTree::TempTree(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    m_root = pattern;
}

TempTree::~TempTree() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void MakeTaggedTree(const std::filesystem::path& root, std::size_t dirs, std::size_t filesPerDir) {
    const std::string audio(1024, '\x55');
    for (std::size_t d = 0; d < dirs; ++d) {
        const auto dir = root / ("Album " + std::to_string(d));
        std::filesystem::create_directories(dir);
        for (std::size_t f = 0; f < filesPerDir; ++f) {
            const common::TagRecord tag{
                .title = "Title " + std::to_string(d) + "-" + std::to_string(f),
                .artist = "Artist " + std::to_string(d),
                .album = "Album " + std::to_string(d),
                .year = "1998",
                .comment = "generated",
            };
            std::ofstream out(dir / ("track" + std::to_string(f) + ".mp3"), std::ios::binary);
            out << audio << common::BuildTagBlock(tag);
        }
    }
}

} // namespace bench
