// The scanner's database line from any template, any last 128 bytes and any file name: one
// line, ended by "\r\n" and by nothing before.
#include "FuzzCheck.h"

#include "scanner/core/LineTemplate.h"
#include "scanner/core/Mp3Entry.h"

#include "common/PrintableText.h"
#include "common/TagLayout.h"

#include <cstdint>
#include <string>

namespace {

bool HasUnicodeBreak(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (common::LineBreakLength(text.substr(i)) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using common::TagLayout::kRecordSize;
    // Two length bytes, then the template, the file name and the tail.
    if (size < 2) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t templateLength = std::min<std::size_t>(data[0], rest.size());
    const std::size_t nameLength = std::min<std::size_t>(data[1], rest.size() - templateLength);
    const std::string_view templateText = rest.substr(0, templateLength);
    const std::string name = std::string(rest.substr(templateLength, nameLength)) + ".mp3";
    std::string tail(rest.substr(templateLength + nameLength));
    const bool whole = tail.size() >= kRecordSize;
    tail.resize(kRecordSize, '\0');

    const LineTemplate lineTemplate(templateText);
    Mp3Entry entry;
    entry.SetTail("/music/a\nb/", name,
                  whole ? std::optional<std::string_view>(tail) : std::nullopt);
    for (const bool quotes : {false, true}) {
        std::string line;
        entry.FormatLine(lineTemplate, quotes, line);
        FUZZ_CHECK(line.size() >= 2 && line.ends_with("\r\n"));
        const std::string_view body(line.data(), line.size() - 2);
        // The template's own text is the user's; what comes from tags and names has no CR/LF.
        // A lead byte of the template could join the bytes of a name after it.
        const bool templateHasBreak =
            templateText.find_first_of("\r\n\xC2\xE2") != std::string_view::npos;
        FUZZ_CHECK(templateHasBreak || body.find_first_of("\r\n") == std::string_view::npos);
        FUZZ_CHECK(templateHasBreak || !HasUnicodeBreak(body));
    }
    return 0;
}
