#pragma once
// A TQ52E or TQ31E of the preamble command family as far as the work-mode
// dialog asks it: the status report, the mode answers, and the mode switches,
// which it acknowledges before it restarts.
#include "module.h"
#include "tq31e_parameters.h"
#include "tq52e_settings.h"
#include "tq52e_data.h"
#include "protocol/preamble_codes.h"
#include <memory>

namespace modsim {

class SmsTerminal;

class PreambleModule : public Module {
public:
    PreambleModule(Environment& env, quint8 net_mode);

    // Status report: a first byte the program does not look at, then
    // 1 = initialised and logged on, and 0x80 communication or 0 setting mode.
    quint8 status_head = 0x00;
    quint8 logged_on = 1;
    quint8 link_mode = protocol::preamble::communication_link;
    // 0 passive, other values active work mode.
    quint8 work_mode = 1;
    // 0 transparent, 1 format transmission.
    quint8 transmission = 1;
    // 1: the GPRS tasks stay open while in short-message mode.
    quint8 gprs_option = 0;
    // 1 GPRS, 2 short-message mode.
    quint8 net_mode;
    // The version text, sent as 11 characters (cut or padded with spaces)
    // after the sub-code of the request.
    QByteArray version = "TQ-V2.10-E1";
    // After a mode switch: whether it acknowledges, and how long it is deaf
    // while it restarts.
    bool acknowledge_switch = true;
    int restart_ms = 20000;

    // A frame of the family: sync_preamble, code, payload.
    static QByteArray frame(quint8 code, const QByteArray& payload);

private:
    void answer_query(quint8 code, quint8 value);
    void switch_mode(const QByteArray& request);
};

// The GPRS edition, found in GPRS mode.
class Tq52e : public PreambleModule {
public:
    explicit Tq52e(Environment& env) : PreambleModule(env, 1), settings(*this, env) {}
    // What its settings window writes and reads (tq52e_settings.h).
    Tq52eSettings settings;
    // Its data traffic in communication mode.
    Tq52eData data{*this};
};

// The short-message edition, found in short-message mode.
class Tq31e : public PreambleModule {
public:
    explicit Tq31e(Environment& env);
    ~Tq31e() override;

    // Its parameters (tq31e_parameters.cpp), address-to-phone table
    // (tq31e_phone_table.cpp) and short-message traffic (sms_terminal.h).
    Tq31eParameters parameters;
    Tq31ePhoneTable phones;
    SmsTerminal& sms() { return *sms_; }

private:
    void add_parameter_rules();
    void add_phone_table_rules();
    std::unique_ptr<SmsTerminal> sms_;
};

} // namespace modsim
