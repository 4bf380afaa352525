#pragma once
// The TQ31E's settings read-back, as both of its windows run it: the
// window's timer sends the query of the step in sms_param_step, and the reply
// handler fills each answer's value through the window's view (when the
// window is open) and stores the step of the next query; a status report that
// the module is initialised brings a box. The two handlers differ only in
// what ReadBackRules holds.
#include "tq31e_read_back_view.h"
#include "protocol/preamble_engine.h"
#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

namespace tq31e {

// Steps of the read-back.
enum ReadBackStep : qint16 {
    restart_step = 1,
    password_required_step = 2,
    password_step = 3,
    work_mode_step = 4,
    passive_address_step = 5,
    transmission_step = 6,
    method_step = 7,
    receiver_step = 8,
    address_rules_step = 9,
    power_saving_step = 10,
    wake_times_step = 11,
    wake_mode_step = 12,
    last_answer_in = 13,
    read_back_over = 100,
};

struct ReadBackRules {
    // The window the answers fill; null while it is closed.
    std::function<Tq31eReadBackView*()> view;
    // The box's text when the module reports that it is initialised.
    QString initialised_text;
    // Whether the power-saving answer's byte means on.
    bool (*power_saving_on)(quint8 value) = nullptr;
    // The step after a power-saving answer that says off.
    qint16 after_power_saving_off = read_back_over;
    // Whether the work-mode and transmission answers are also kept in
    // module_work_mode and module_transmission, by which traffic is read.
    bool keeps_link_settings = false;
};

// The query of a step before last_answer_in; nothing at any other step.
std::optional<QByteArray> read_back_query(qint16 step);

// A reader for every code of the read-back, the status report and the baud
// write's answer.
std::vector<protocol::preamble::CodeReader> read_back_readers(ReadBackRules rules);

} // namespace tq31e
