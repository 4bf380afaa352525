#pragma once
// The controls that the communication windows of the TQ52 and the TQ52E share
// by item: the three areas and three address boxes of Text1, and the five
// buttons of Command1.
#include "clearable_text.h"
#include "widgets/text_area.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

class QPushButton;

namespace shell {

class CommWindowControls : public ClearableText {
public:
    // Text1(i): the three areas and the three address boxes.
    enum TextItem : int {
        source_text = 0,
        receive_text = 1,
        send_text = 2,
        receiver_box = 3,
        sender_box = 4,
        module_box = 5,
    };
    // Command1(i) by what it does.
    enum ButtonItem : int {
        send_button = 0,
        read_button = 1,
        exit_button = 2,
        memory_check_button = 3,
        refresh_button = 4,
    };

    // Text1(0) source area (frame log), (1) receive area: long-text areas;
    // (2) send area: a multi-line box. Text1(3) receiver address, (4) sender
    // address, (5) module address: one-line boxes of at most 6 characters.
    std::array<QWidget*, 6> Text1{};
    widgets::TextArea* area(int item) const { return static_cast<widgets::TextArea*>(Text1[size_t(item)]); }
    QPlainTextEdit* send_area() const { return static_cast<QPlainTextEdit*>(Text1[send_text]); }
    QLineEdit* box(int item) const { return static_cast<QLineEdit*>(Text1[size_t(item)]); }

    // (0) 发送数据, (1) 读取数据, (2) 退出, (3) 判断内存, (4) 参数刷新.
    std::array<QPushButton*, 5> Command1{};

    // The send area's whole groups as send_byte_count, shown in panel 3.
    void update_byte_count();
    // Empties an area or a box: the source and receive areas, the send area,
    // the address boxes.
    void clear_text(int item) override;

protected:
    // The sender address box's dark red on grey. The style sheet names the
    // box's class, so that it stays off the box's context menu, whose
    // highlighted item it would hide.
    void style_sender_box();

    ~CommWindowControls() = default;
};

} // namespace shell
