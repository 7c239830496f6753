// Windows-1252 to UTF-8 and back is the identity, and the UTF-8 is always valid.
#include "FuzzCheck.h"

#include "common/Cp1252.h"

#include <cstdint>
#include <string>

namespace {

bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = common::Cp1252ToUtf8(bytes);
    FUZZ_CHECK(IsValidUtf8(utf8));
    FUZZ_CHECK(common::Utf8ToCp1252(utf8) == bytes);
    // Any text at all turns into code-page bytes without a crash, one byte per character.
    FUZZ_CHECK(common::Utf8ToCp1252(bytes).size() <= bytes.size());
    return 0;
}
