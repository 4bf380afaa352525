#pragma once
// The address calculator: from the other side's station number and the number
// of modules in the group it lists the usable numbers in one of three encodings.
#include "platform/form.h"
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace shell {

class AddressCalculator : public platform::Form {
    Q_OBJECT
public:
    // Text1(i) by what it holds.
    enum TextItem : int { group_size_box = 2, encoding_box = 3, station_box = 4 };
    // Command1(i) by what it does.
    enum ButtonItem : int { convert_button = 0, exit_button = 1 };

    AddressCalculator();
    // Opens the calculator, or brings the open one forward, in one variant.
    static AddressCalculator* open_variant(bool k_variant);

    // Text1(2) group size, Text1(3) encoding, Text1(4) station.
    std::array<QLineEdit*, 5> Text1{};
    QScrollBar* VScroll3;
    QScrollBar* VScroll4;
    QPlainTextEdit* Text2;
    std::array<QPushButton*, 2> Command1{};

    // One line of the list for the value v in an encoding.
    static QString encode_line(quint32 v, const QString& encoding);

private:
    void convert();
};

} // namespace shell
