#pragma once
// A long text handed out piece by piece, so that it never has to exist whole
// before it is shown: a text area takes a few pieces per turn of the event
// loop. Each call gives the next piece, of about max_chars characters (never
// empty while characters remain), and an empty piece once all are out.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace widgets {

// Characters as a text, or bytes that show as hex_colon_text (three
// characters a byte): received data are kept as they came, a third of their
// text's size, and shared by every area that shows them.
struct TextPiece {
    QString text;
    QByteArray hex;

    qsizetype size() const { return hex.isEmpty() ? text.size() : 3 * hex.size(); }
    bool isEmpty() const { return size() == 0; }
    QString toString() const;
};

using TextPieces = std::function<TextPiece(qsizetype max_chars)>;

// The pieces of a text that exists already.
TextPieces pieces_of(QString text);
// The pieces of each part in turn.
TextPieces pieces_of(std::vector<TextPieces> parts);

} // namespace widgets
