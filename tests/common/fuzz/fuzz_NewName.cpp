// The renamer's new name from any template and any tail: a plain, visible file name or none.
#include "FuzzCheck.h"

#include "renamer/core/TagName.h"

#include "common/PrintableText.h"
#include "common/TagLayout.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte says how long the template is; the rest is the tail.
    if (size == 0) {
        return 0;
    }
    const std::size_t templateLength = std::min<std::size_t>(data[0], size - 1);
    const std::string templateText(reinterpret_cast<const char*>(data) + 1, templateLength);
    std::string tail(reinterpret_cast<const char*>(data) + 1 + templateLength,
                     size - 1 - templateLength);
    tail.resize(common::TagLayout::kTailSize, '\0');

    const quillet::TagName name = quillet::BuildTagName(tail, templateText);
    if (name.outcome != quillet::NameOutcome::Named) {
        return 0;
    }
    const std::string& n = name.name;
    FUZZ_CHECK(n.size() > 4 && n.ends_with(".mp3"));
    FUZZ_CHECK(n != "." && n != ".." && n.front() != '.');
    for (std::size_t i = 0; i < n.size(); ++i) {
        const auto byte = static_cast<unsigned char>(n[i]);
        FUZZ_CHECK(n[i] != '/' && n[i] != '\\' && byte >= 0x20 && byte != 0x7F);
        const std::string_view rest = std::string_view(n).substr(i);
        FUZZ_CHECK(common::LineBreakLength(rest) == 0 && common::BidiControlLength(rest) == 0);
    }
    return 0;
}
