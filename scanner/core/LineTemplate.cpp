#include "scanner/core/LineTemplate.h"

#include "common/TagPlaceholders.h"
#include "common/Utf8.h"

LineTemplate::LineTemplate(std::string_view text) {
    // A NUL ends the template, as it ends any text the window hands over.
    text = text.substr(0, text.find('\0'));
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
        start = codePos + common::CharLength(lead);
        pos = start < text.size() ? text.find(sign, start) : std::string_view::npos;
    }
}
