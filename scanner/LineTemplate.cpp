#include "scanner/LineTemplate.h"

#include "common/TagPlaceholders.h"

namespace {

// Length of the UTF-8 character that starts with `lead`; a stray byte counts as one.
std::size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

LineTemplate::LineTemplate(std::string_view text) {
    const std::string_view sign = common::kPlaceholderSignUtf8;
    std::size_t start = 0;
    auto pos = text.find(sign, start);
    while (pos != std::string_view::npos) {
        Piece piece;
        piece.literal = std::string(text.substr(start, pos - start));
        const std::size_t codePos = pos + sign.size();
        if (codePos >= text.size()) {
            // A sign at the very end names no field and ends the template.
            m_pieces.push_back(std::move(piece));
            return;
        }
        const auto lead = static_cast<unsigned char>(text[codePos]);
        if (lead < 0x80) {
            piece.code = static_cast<char>(lead);
        }
        m_pieces.push_back(std::move(piece));
        start = codePos + CharLength(lead);
        pos = start < text.size() ? text.find(sign, start) : std::string_view::npos;
    }
}
