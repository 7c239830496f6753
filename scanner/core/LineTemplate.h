#pragma once

#include <string>
#include <string_view>
#include <vector>

// A database line template taken apart once per run: each piece is the literal text before a
// section sign and the field code after it. Text after the last field code is never written, so
// it is not kept.
class LineTemplate {
public:
    struct Piece {
        std::string literal; // UTF-8
        char code = 0;       // '1' to '7' name a field; anything else (0 included) names none
    };

    // `text` is UTF-8, read up to its first NUL.
    explicit LineTemplate(std::string_view text);

    [[nodiscard]] const std::vector<Piece>& Pieces() const { return m_pieces; }

private:
    std::vector<Piece> m_pieces;
};
