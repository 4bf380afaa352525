#include "preamble_module.h"

namespace modsim {

namespace {
const QByteArray sync = QByteArray::fromHex("1F2F3F4F5F6F7F8F");
}

QByteArray PreambleModule::frame(quint8 code, const QByteArray& payload)
{
    QByteArray f = sync;
    f.append(char(code)).append(payload);
    return f;
}

PreambleModule::PreambleModule(Environment& env, quint8 mode) : Module(env), net_mode(mode)
{
    auto request = [](quint8 code, quint8 sub_code) {
        QByteArray r = sync;
        r.append(char(code)).append(char(sub_code));
        return r;
    };
    add_rule({request(0xFE, 0x03), 10, [this](const QByteArray&) {
                  QByteArray payload;
                  payload.append(char(status_head)).append(char(logged_on)).append(char(link_mode));
                  reply(frame(0xFD, payload));
              }});
    add_rule({request(0xF8, 0x03), 10, [this](const QByteArray&) { answer_query(0xF8, work_mode); }});
    add_rule({request(0xF9, 0x03), 10, [this](const QByteArray&) { answer_query(0xF9, transmission); }});
    add_rule({request(0xD6, 0x03), 10, [this](const QByteArray&) { answer_query(0xD6, gprs_option); }});
    add_rule({request(0xD1, 0x03), 10, [this](const QByteArray&) { answer_query(0xD1, net_mode); }});
    add_rule({request(0xEC, 0x03), 10, [this](const QByteArray&) { reply(frame(0xEC, version.leftJustified(12, '\0', true))); }});
    add_rule({request(0xD1, 0x01), 11, [this](const QByteArray& f) { switch_mode(f); }});
    add_rule({request(0xDA, 0x01), 11, [this](const QByteArray& f) { switch_mode(f); }});
}

void PreambleModule::answer_query(quint8 code, quint8 value)
{
    QByteArray payload;
    payload.append(char(0x03)).append(char(value));
    reply(frame(code, payload));
}

void PreambleModule::switch_mode(const QByteArray& request)
{
    const quint8 code = quint8(request.at(8));
    const quint8 value = quint8(request.at(10));
    if (code == 0xD1)
        net_mode = value;
    else
        link_mode = value == 0x01 ? 0x00 : 0x80;
    if (acknowledge_switch)
        reply(frame(code, QByteArray(1, char(0x01))));
    answering = false;
    env_.after(restart_ms, [this] { answering = true; });
}

} // namespace modsim
