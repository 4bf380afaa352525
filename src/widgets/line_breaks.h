#pragma once
// Where a text box may end a line inside a paragraph, as Qt's text layout
// ends it: after spaces, and where the line-breaking rules allow it inside a
// run of other characters; but in hex text a line ends after any byte's
// colon and never inside a byte, where the rules would keep a run of digits
// and colons together as one number ("10:17:1E:" breaks as "10:" "17:"
// "1E:", never as "10:1" "7:1E:"). The characters that the communication
// windows show (hex text, spaces, the Chinese words of the frame log) are
// decided here at once from the pair of characters at the place; for any
// other character Qt's boundary finder is asked about a few characters
// around it.
#include <QString>
#include <array>
#include <type_traits>

namespace widgets {

namespace line_break_detail {

enum class Kind : quint8 { other, space, digit, letter, colon, ideograph, nonstarter };

constexpr std::array<Kind, 128> ascii_kinds = [] {
    std::array<Kind, 128> k{};
    k[' '] = Kind::space;
    k[':'] = Kind::colon;
    for (char c = '0'; c <= '9'; ++c)
        k[size_t(c)] = Kind::digit;
    for (char c = 'A'; c <= 'Z'; ++c)
        k[size_t(c)] = k[size_t(c - 'A' + 'a')] = Kind::letter;
    return k;
}();

inline Kind kind(char16_t c)
{
    if (c < 128)
        return ascii_kinds[c];
    if (c >= 0x4E00 && c <= 0x9FFF)
        return Kind::ideograph;
    return c == 0xFF1A ? Kind::nonstarter : Kind::other; // the full-width colon
}

// What the pair of kinds before and at a place says: no, yes, "group" (a
// digit or letter after a colon: a byte's group may start the line after
// the group before it, else the rules decide) or ask Qt.
enum class Rule : quint8 { no, yes, group, ask };

constexpr Rule rules[7][7] = {
    // then: other       space     digit        letter     colon     ideograph  nonstarter
    {Rule::ask, Rule::no, Rule::ask, Rule::ask, Rule::ask, Rule::ask, Rule::ask},   // other
    {Rule::yes, Rule::no, Rule::yes, Rule::yes, Rule::yes, Rule::yes, Rule::yes},   // space
    {Rule::ask, Rule::no, Rule::no, Rule::no, Rule::no, Rule::yes, Rule::no},       // digit
    {Rule::ask, Rule::no, Rule::no, Rule::no, Rule::no, Rule::yes, Rule::no},       // letter
    {Rule::ask, Rule::no, Rule::group, Rule::group, Rule::no, Rule::yes, Rule::no}, // colon
    {Rule::ask, Rule::no, Rule::yes, Rule::yes, Rule::no, Rule::yes, Rule::no},     // ideograph
    {Rule::ask, Rule::no, Rule::yes, Rule::yes, Rule::no, Rule::yes, Rule::no},     // nonstarter
};

// Qt's boundary finder on the few characters of the paragraph around i.
bool ask_qt(QStringView text, qsizetype i);

template <class View> bool ask_qt_in(View text, qsizetype i)
{
    if constexpr (std::is_same_v<View, QStringView>) {
        return ask_qt(text, i);
    } else {
        QString chars(text.size(), Qt::Uninitialized);
        for (qsizetype k = 0; k < text.size(); ++k)
            chars[k] = text[k];
        return ask_qt(chars, i);
    }
}

// A digit of hex text: 0 to 9 or A to F.
inline bool hex_digit(char16_t c) { return kind(c) == Kind::digit || (c >= u'A' && c <= u'F'); }

// Whether the colon before i ends a byte's group ("5A:", two hex digits that
// begin a word: at the paragraph's start or after a character that is no
// digit or letter) and a byte's first digit follows it.
template <class View> bool after_group(View text, qsizetype i)
{
    const auto word_char = [&](qsizetype k) {
        const Kind c = kind(text[k].unicode());
        return c == Kind::digit || c == Kind::letter;
    };
    if (i >= 3 && hex_digit(text[i].unicode()) && hex_digit(text[i - 3].unicode()) &&
        hex_digit(text[i - 2].unicode()) && (i == 3 || !word_char(i - 4)))
        return true;
    return ask_qt_in(text, i);
}

} // namespace line_break_detail

// True when a line may end before position i, where text[i - 1] and text[i]
// are characters of one paragraph (neither is "\n"). The text (a QStringView
// or any view of characters with size() and operator[]) starts where the
// paragraph starts or at least 16 characters before i.
template <class View> bool line_break_before(View text, qsizetype i)
{
    using namespace line_break_detail;
    switch (rules[size_t(kind(text[i - 1].unicode()))][size_t(kind(text[i].unicode()))]) {
    case Rule::no:
        return false;
    case Rule::yes:
        return true;
    case Rule::group:
        return after_group(text, i);
    case Rule::ask:
        break;
    }
    return ask_qt_in(text, i);
}

} // namespace widgets
