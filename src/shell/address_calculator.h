#pragma once
// The address calculator: from the other side's station number and the number
// of modules in the group it lists the usable numbers in one of three encodings.
#include "platform/form.h"
#include "widgets/spin.h"
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell {

// How a menu item opens the calculator.
struct CalculatorVariant {
    // The caption it sets; empty keeps the design caption.
    QString caption;
    // The station number has three hexadecimal digits instead of two.
    bool three_digit_station = false;
    // The words that the encoding spin's positions 1, 2 and 3 show: ASCII,
    // the two bytes as they are, BCD.
    QStringList encodings;
};

class AddressCalculator : public platform::Form {
    Q_OBJECT
public:
    // Text1(i) by what it holds.
    enum TextItem : int { group_size_box = 2, encoding_box = 3, station_box = 4 };
    // Command1(i) by what it does.
    enum ButtonItem : int { convert_button = 0, exit_button = 1 };

    AddressCalculator();
    // Opens the calculator, or brings the open one forward, in one variant.
    static AddressCalculator* open(const CalculatorVariant& variant);

    // Text1(2) group size, Text1(3) encoding, Text1(4) station.
    std::array<QLineEdit*, 5> Text1{};
    widgets::Spin* VScroll3;
    widgets::Spin* VScroll4;
    QPlainTextEdit* Text2;
    std::array<QPushButton*, 2> Command1{};

    // One line of the list for the value v in the encoding of spin position
    // 1 (ASCII), 2 (the two bytes) or 3 (BCD).
    static QString encode_line(quint32 v, int encoding);

private:
    void convert();

    QStringList encodings_;
};

} // namespace shell
