#pragma once
// The work-mode dialog of the power-saving modules, TQ52E and TQ31E: port and
// rate, 连接 for the connect handshake, five tasks, and 进入, which checks the
// chosen task against what the module reported before opening its window.
#include "platform/form.h"
#include <QRadioButton>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace preamble_connect {

// A task option that reports every mouse-button release over it, whichever
// button it was.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

signals:
    void releasedByMouse();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class PreambleModeDialog : public platform::Form {
    Q_OBJECT
public:
    // Command1(i) by what it does.
    enum ButtonItem : int { connect_button = 0, cancel_button = 1, enter_button = 2 };

    PreambleModeDialog();

    // The nine entries of the rate box, which the baud search also tries.
    static const QStringList& rate_entries();

    QGroupBox* Frame1;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    OptionButton* Option4;
    OptionButton* Option5;
    QFrame* Line1;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Combo1;
    QComboBox* Combo2;
    // 0 连接, 1 取消, 2 进入.
    std::array<QPushButton*, 3> Command1{};
    QProgressBar* PBar;

    // Option1 to Option5.
    std::array<OptionButton*, 5> options() const { return {Option1, Option2, Option3, Option4, Option5}; }
    // The selected option, 1 to 5, or 0 when none is.
    int selected_task() const;
    // The five selections into want_address_setup, want_comm_mode,
    // want_other_params, want_sms_params and want_sms_comm.
    void copy_task_flags() const;

    // After a refused 进入: 连接, the options and the two boxes.
    void enable_retry_controls();
    // After a handshake that found no module: 连接, 取消 and the two boxes.
    void enable_connect_controls();
    // After the restart wait: ready for a new 连接, no task to enter.
    void return_to_connect_state();
    // After the network-mode answer: enables and preselects the tasks that
    // fit the module.
    void offer_tasks();

protected:
    void onUnload() override;

private:
    void build();
    void connect_clicked();
    void cancel_clicked();
    void enter_clicked();
    void set_port_controls_enabled(bool on);
};

} // namespace preamble_connect
