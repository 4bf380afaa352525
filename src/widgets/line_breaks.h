#pragma once
// Where a text box may end a line inside a paragraph, as Qt's text layout
// ends it: after spaces, and where the line-breaking rules allow it inside a
// run of other characters. The characters that the communication windows
// show (hex text, spaces, the Chinese words of the frame log) are decided
// here at once from the pair of characters at the place; for any other
// character Qt's boundary finder is asked about a few characters around it.
#include <QString>
#include <array>
#include <type_traits>

namespace shell {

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
// digit after a colon: a new group may start the line when the group before
// the colon ends in a letter, "5A:12", not when it ends in a digit, "12:34",
// one number) or ask Qt.
enum class Rule : quint8 { no, yes, group, ask };

constexpr Rule rules[7][7] = {
    // then: other       space     digit        letter     colon     ideograph  nonstarter
    {Rule::ask, Rule::no, Rule::ask, Rule::ask, Rule::ask, Rule::ask, Rule::ask}, // other
    {Rule::yes, Rule::no, Rule::yes, Rule::yes, Rule::yes, Rule::yes, Rule::yes}, // space
    {Rule::ask, Rule::no, Rule::no, Rule::no, Rule::no, Rule::yes, Rule::no},     // digit
    {Rule::ask, Rule::no, Rule::no, Rule::no, Rule::no, Rule::yes, Rule::no},     // letter
    {Rule::ask, Rule::no, Rule::group, Rule::no, Rule::no, Rule::yes, Rule::no},  // colon
    {Rule::ask, Rule::no, Rule::yes, Rule::yes, Rule::no, Rule::yes, Rule::no},   // ideograph
    {Rule::ask, Rule::no, Rule::yes, Rule::yes, Rule::no, Rule::yes, Rule::no},   // nonstarter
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

template <class View> bool after_group(View text, qsizetype i)
{
    if (i >= 3 && text[i - 3].unicode() != u'\n') {
        const Kind before = kind(text[i - 2].unicode());
        if (before == Kind::digit)
            return false;
        if (before == Kind::letter)
            return true;
    }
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

} // namespace shell
