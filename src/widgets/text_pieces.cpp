/*
 * Hands out a text, or a row of piece sources in turn, one piece per call, through closures that
 * keep their own place.
 */
#include "text_pieces.h"
#include "protocol/hex_text.h"

namespace widgets {

QString TextPiece::toString() const { return hex.isEmpty() ? text : protocol::to_hex_colon_text(hex); }

TextPieces pieces_of(QString text)
{
    // Each call takes the next max_chars characters, at least one, so a zero or negative max_chars
    // still moves on; past the end, mid gives an empty piece.
    return [text = std::move(text), at = qsizetype(0)](qsizetype max_chars) mutable {
        TextPiece piece{text.mid(at, qMax<qsizetype>(1, max_chars)), {}};
        at += piece.size();
        return piece;
    };
}

TextPieces pieces_of(std::vector<TextPieces> parts)
{
    return [parts = std::move(parts), i = size_t(0)](qsizetype max_chars) mutable {
        // i stays on a part until that part gives an empty piece.
        for (; i < parts.size(); ++i) {
            TextPiece piece = parts[i](max_chars);
            if (!piece.isEmpty())
                return piece;
        }
        return TextPiece{};
    };
}

} // namespace widgets
