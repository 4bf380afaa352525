#pragma once
// Values shared between the windows, timers and reply handlers of the program.
// One instance, owned by the shell; every subsystem reads and writes it.
#include "received_bytes.h"
#include <QByteArray>
#include <QString>
#include <array>

namespace shell {

struct SharedState {
    // Selects the reply handler of a receive event (see dispatcher.h).
    qint16 receive_mode = 0;
    // Position of the active reply handler; 0 = between frames.
    qint16 parse_state = 0;

    // Steps of the windows' timed command sequences.
    qint16 param_step = 0;
    qint16 sms_param_step = 0;
    qint16 mode_query_step = 0;
    qint16 baud_step = 1;
    bool param_read_active = false;
    bool sms_param_read_active = false;

    // The buffer every reply handler reads into and the preamble-family
    // windows and status-query timers build their frames in.
    QByteArray io_bytes;
    QString rx_text;
    // Received transparent data of the TQ52 communication window waiting to
    // be shown: the bytes as they came (shown as hex_colon_text).
    ReceivedBytes rx_bytes;
    QString rx_hex_text;
    QString param_text;

    // Which passive request went out last.
    qint16 passive_cmd = 0;
    // The connected TQ52 uses one-byte length fields and a 240-byte limit.
    bool short_length_frames = false;
    // The legacy handshake's finding: 4 passive, 5 format, 6 transparent.
    qint16 detected_mode = 0;

    // What the preamble connect handshake learnt of the module.
    std::array<quint8, 3> module_status{};
    std::array<quint8, 1> module_work_mode{};
    std::array<quint8, 1> module_transmission{};
    std::array<quint8, 1> module_net_mode{};
    // 1: the GPRS tasks stay selectable while the module is in short-message mode.
    std::array<quint8, 1> gprs_option_flag{};

    // The task chosen in a work-mode dialog.
    bool want_address_setup = false;
    bool want_comm_mode = false;
    bool want_other_params = false;
    bool want_sms_params = false;
    bool want_sms_comm = false;
    bool want_setting_mode = false;

    bool form8_open = false;
    bool form16_open = false;
    // The byte count of the send area that status panel 3 shows.
    int send_byte_count = 0;
    qint16 saved_receive_mode = 0;

    // TQ53 task (0 server test, 1 client settings, 2 client test) and tab.
    qint16 tq53_work_mode = 0;
    qint16 tq53_current_tab = 0;
    // Sends of the current continuous-send run of the TQ53 test window (the
    // serial dialog Form6 or the network dialog Form7: one at a time).
    qint32 send_count = 0;

    // The power-cycle count-down dialog's message and answer.
    QString dialog_text;
    bool dialog_ok = false;
    // What the restart window says after a mode switch.
    QString restart_notice;

    // The TQ31E parameter window's address-to-phone table: a range read is
    // running, the index it requested last, the grid row the next entry fills.
    bool phone_bulk_read = false;
    qint16 phone_read_index = 0;
    qint16 phone_grid_row = 1;

    // The address calculator's variant: false two hex digits, true three.
    bool address_calc_k = false;
};

inline SharedState shared;

} // namespace shell
