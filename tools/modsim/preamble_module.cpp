/*
 * Models the preamble-family module: each read request gets a 10-byte rule whose answer frame()
 * builds from the current field values, and the net-mode and link-mode writes get 11-byte rules
 * handled by switch_mode. A switch changes the stored mode, may acknowledge, and then leaves the
 * module deaf for restart_ms.
 */
#include "preamble_module.h"
#include "sms_terminal.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::preamble;

QByteArray PreambleModule::frame(quint8 c, const QByteArray& payload)
{
    QByteArray f = protocol::sync_preamble();
    f.append(char(c)).append(payload);
    return f;
}

PreambleModule::PreambleModule(Environment& env, quint8 mode) : Module(env), net_mode(mode)
{
    auto read = [](quint8 c) { return protocol::preamble_command_frame(c, sub::read); };
    // The status payload is status_head, logged_on and link_mode in that order, and switch_mode
    // changes link_mode, so a later query reports the new mode.
    add_rule({read(code::status_query), 10, [this](const QByteArray&) {
                  QByteArray payload;
                  payload.append(char(status_head)).append(char(logged_on)).append(char(link_mode));
                  reply(frame(code::status, payload));
              }});
    add_rule({read(code::work_mode), 10, [this](const QByteArray&) { answer_query(code::work_mode, work_mode); }});
    add_rule(
        {read(code::transmission), 10, [this](const QByteArray&) { answer_query(code::transmission, transmission); }});
    add_rule(
        {read(code::gprs_option), 10, [this](const QByteArray&) { answer_query(code::gprs_option, gprs_option); }});
    add_rule({read(code::net_mode), 10, [this](const QByteArray&) { answer_query(code::net_mode, net_mode); }});
    add_rule({read(code::version), 10, [this](const QByteArray&) {
                  // A two-character version such as "TQ" is padded with nine spaces; a longer one
                  // is cut to its first 11 characters.
                  reply(frame(code::version, char(sub::read) + version.left(11).leftJustified(11, ' ')));
              }});
    for (quint8 c : {code::net_mode, code::link_mode})
        add_rule(
            {protocol::preamble_command_frame(c, sub::write), 11, [this](const QByteArray& f) { switch_mode(f); }});
}

void PreambleModule::answer_query(quint8 c, quint8 v)
{
    QByteArray payload;
    payload.append(char(sub::read)).append(char(v));
    reply(frame(c, payload));
}

void PreambleModule::switch_mode(const QByteArray& request)
{
    // Byte 8 holds the command code and byte 10, the last of the 11-byte write, the new value.
    const quint8 c = quint8(request.at(8));
    const quint8 v = quint8(request.at(10));
    if (c == code::net_mode)
        net_mode = v;
    else
        link_mode = v == value::identity_setting ? 0 : communication_link;
    if (acknowledge_switch)
        reply(frame(c, QByteArray(1, char(acknowledged))));
    // The acknowledgement is already scheduled, so it still goes out; answering only gates the
    // actions of frames heard until restart_ms has passed.
    answering = false;
    env_.after(restart_ms, [this] { answering = true; });
}

// Defined here, where SmsTerminal is complete, because sms_ is a unique_ptr to a type the header
// only declares.
Tq31e::~Tq31e() = default;

} // namespace modsim
