// The TQ53's answers on the settings tab. Each reply is D7, its code and a
// payload of the code's length (protocol/tq53_codes.h); the value goes into
// its label of Form2 through the window's Tq53SettingsView.
#include "tq53_handlers.h"
#include "family_common/status_report.h"
#include "family_common/value_texts.h"
#include "tq53_views.h"
#include "d7_family/d7_handler.h"
#include "shell/windows.h"
#include "platform/dialogs.h"
#include "protocol/hex_text.h"
#include "protocol/tq53_codes.h"
#include <QString>

namespace tq53 {

using namespace protocol::d7;

namespace {

// The parse states of the payloads.
enum : qint16 {
    status_state = 2,
    version_state = 3,
    password_state = 4,
    port_state = 5,
    protocol_state = 6,
    ip_state = 7,
    baud_state = 8,
};

// The rates that the module's baud answer names; any other code names none.
constexpr quint8 lowest_rate_code = 3;
constexpr quint8 highest_rate_code = 10;

Tq53SettingsView* view() { return shell::find_view<Tq53SettingsView>(QStringLiteral("Form2")); }

void box(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, title);
}

// A reply whose payload, past its first byte, becomes the text of a label.
Field shows(qint16 state, quint8 code, void (Tq53SettingsView::*show)(const QString&),
            QString (*text)(const QByteArray& payload))
{
    return {state, reply_length(tq53_codes::reply_lengths, code), [show, text](const QByteArray& p) {
                if (Tq53SettingsView* v = view())
                    (v->*show)(text(p));
                return Outcome::end();
            }};
}

QString password_text(const QByteArray& p) { return protocol::to_hex_colon_text(QByteArrayView(p).sliced(1)); }

// Five ASCII digits without their leading zeros; the last digit stays.
QString port_text(const QByteArray& p)
{
    const QString digits = family_common::single_byte_text(p.mid(1));
    qsizetype zeros = 0;
    while (zeros < digits.size() - 1 && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return digits.mid(zeros);
}

QString protocol_text(const QByteArray& p)
{
    return p.at(1) != 0 ? QStringLiteral("TCP协议") : QStringLiteral("UDP协议");
}

// Four octets of two BCD bytes each, in decimal: the high byte in hexadecimal
// without a leading zero and the low byte as two digits, or the low byte
// alone when the high byte is 0.
QString ip_text(const QByteArray& p)
{
    QStringList octets;
    for (int i = 1; i + 1 < p.size(); i += 2) {
        const quint8 h = quint8(p.at(i));
        const quint8 l = quint8(p.at(i + 1));
        octets << (h != 0 ? QString::number(h, 16).toUpper() + protocol::byte_to_hex(l)
                          : QString::number(l, 16).toUpper());
    }
    return octets.join(QLatin1Char('.'));
}

Outcome baud(const QByteArray& b)
{
    // The PC's port keeps its own rate, whatever the module now runs at.
    const quint8 c = quint8(b.at(0));
    const QString rate = c >= lowest_rate_code && c <= highest_rate_code ? family_common::baud_rate_text(c) : QString();
    return Outcome::end([rate] {
        box(QStringLiteral("模块波特率  ") + rate + QStringLiteral("  设置完成"), QStringLiteral("系统提示"));
    });
}

D7Table settings_table()
{
    D7Table t;
    t.codes = {
        {code::status, status_state},
        {code::version, version_state},
        {tq53_codes::sms_password, password_state},
        {tq53_codes::server_port, port_state},
        {tq53_codes::net_protocol, protocol_state},
        {tq53_codes::server_ip, ip_state},
        {code::baud, baud_state},
    };
    t.fields = {
        {status_state, reply_length(tq53_codes::reply_lengths, code::status), family_common::status_report},
        shows(version_state, code::version, &Tq53SettingsView::show_version, family_common::single_byte_text),
        shows(password_state, tq53_codes::sms_password, &Tq53SettingsView::show_password, password_text),
        shows(port_state, tq53_codes::server_port, &Tq53SettingsView::show_port, port_text),
        shows(protocol_state, tq53_codes::net_protocol, &Tq53SettingsView::show_protocol, protocol_text),
        shows(ip_state, tq53_codes::server_ip, &Tq53SettingsView::show_server_ip, ip_text),
        {baud_state, reply_length(tq53_codes::reply_lengths, code::baud), baud},
    };
    return t;
}

} // namespace

void register_rx_tq53_settings_reply()
{
    d7_family::register_d7_handler(QStringLiteral("rx_tq53_settings_reply"), settings_table());
}

} // namespace tq53
