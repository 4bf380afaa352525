// The TQ52 communication window's parameter refresh: the replies to its
// queries go into the window's value labels, steer its next query and, at the
// last reply, end the refresh. No boxes, and the port's speed stays as it is.
#include "shell/d7_parser.h"
#include "form8_controls.h"
#include "form8_handlers.h"
#include "tq52_values.h"
#include "shell/hex.h"
#include "shell/shared.h"

namespace legacy {

using namespace shell::d7;

namespace {

// States of the reply parser. In this table identity_address has no command byte of its own and is
// reached only when an identity_result byte is 0x03.
enum : qint16 {
    status = 2, version = 3, passive_address = 4, target_address = 5, identity_result = 6, address_pair = 7,
    heartbeat = 8, f7_bytes = 9, work_mode = 10, transmission = 11, method = 12, address_rule = 13, baud = 14,
    identity_address = 15,
};

// A reply whose payload's first byte is not interpreted: the action gets the
// bytes after it.
Field values(qint16 state, int length, std::function<void(const QByteArray&)> act)
{
    // The length counts the first byte, so values(heartbeat, 3, …) hands its action two bytes. The
    // action is passed to Outcome::end rather than run here.
    return {state, length, [act](const QByteArray& b) { return Outcome::end([act, p = b.mid(1)] { act(p); }); }};
}

} // namespace

void register_rx_refresh_reply()
{
    // Maps each reply's command byte to the state that reads its payload.
    D7Table t;
    t.codes = {{0xFD, status},     {0xEC, version},      {0xE2, passive_address}, {0xF3, target_address},
               {0xF4, identity_result}, {0xF5, address_pair}, {0xF6, heartbeat},   {0xF7, f7_bytes},
               {0xF8, work_mode},  {0xF9, transmission}, {0xFB, method},          {0xE1, address_rule},
               {0xF2, baud}};
    // Each field gives a state, its payload length and what the payload does. Label 0 is written
    // by both identity_address and address_pair, and label 2 by both f7_bytes and baud.
    t.fields = {
        {status, 1, [](const QByteArray&) { return Outcome::end(); }},
        {version, 11, [](const QByteArray& b) { return Outcome::end([b] { form8_label(9, version_text(b)); }); }},
        values(passive_address, 3,
               [](const QByteArray& p) {
                   // The passive and target address replies each end the refresh once their label
                   // is written.
                   form8_label(30, shell::to_hex_colon_text(p));
                   form8_end_refresh();
               }),
        values(target_address, 3,
               [](const QByteArray& p) {
                   form8_label(1, shell::to_hex_colon_text(p));
                   form8_end_refresh();
               }),
        {identity_result, 1,
         [](const QByteArray& b) { return quint8(b.at(0)) == 0x03 ? Outcome::next(identity_address) : Outcome::stay(); }},
        {identity_address, 4,
         [](const QByteArray& b) {
             // The four bytes split in two: the first two go to label 0 and the last two to label
             // 27.
             return Outcome::end([b] {
                 form8_label(0, shell::to_hex_colon_text(b.left(2)));
                 form8_label(27, shell::to_hex_colon_text(b.mid(2)));
             });
         }},
        values(address_pair, 9, [](const QByteArray& p) { form8_label(0, shell::to_hex_colon_text(p.left(2))); }),
        values(heartbeat, 3, [](const QByteArray& p) { form8_label(3, heartbeat_text(quint8(p.at(0)), quint8(p.at(1)))); }),
        values(f7_bytes, 5, [](const QByteArray& p) { form8_label(2, shell::to_hex_colon_text(p)); }),
        values(work_mode, 2,
               [](const QByteArray& p) {
                   // One byte follows the first. Nonzero shows active mode and sets
                   // shared.param_step to 7, which steers the next query; zero leaves param_step
                   // as it is.
                   if (p.at(0) != 0) {
                       form8_label(4, QStringLiteral("主动方式"));
                       shell::shared.param_step = 7;
                   } else {
                       form8_label(4, QStringLiteral("被动方式"));
                   }
               }),
        values(transmission, 2,
               [](const QByteArray& p) {
                   // Only format transmission ends the refresh; after transparent transmission the
                   // refresh goes on.
                   if (p.at(0) == 0) {
                       form8_label(5, QStringLiteral("透明传输"));
                   } else {
                       form8_label(5, QStringLiteral("格式传输"));
                       form8_end_refresh();
                   }
               }),
        values(method, 2,
               [](const QByteArray& p) {
                   // Nonzero shows 方式1 and sets param_step to 1; zero shows 方式2 and leaves
                   // param_step alone.
                   if (p.at(0) != 0) {
                       form8_label(6, QStringLiteral("方式1"));
                       shell::shared.param_step = 1;
                   } else {
                       form8_label(6, QStringLiteral("方式2"));
                   }
               }),
        values(address_rule, 5,
               [](const QByteArray& p) {
                   // Of the four bytes after the first, three show as decimal numbers and the
                   // fourth as the address type word.
                   form8_label(7, QString::number(quint8(p.at(0))));
                   form8_label(8, QString::number(quint8(p.at(1))));
                   form8_label(33, QString::number(quint8(p.at(2))));
                   form8_label(34, address_type_word(quint8(p.at(3))));
               }),
        {baud, 1, [](const QByteArray& b) { return Outcome::end([c = quint8(b.at(0))] { form8_label(2, baud_rate_text(c)); }); }},
    };
    // Registers the table under the name rx_refresh_reply; t is moved in.
    register_d7_handler(QStringLiteral("rx_refresh_reply"), std::move(t));
}

} // namespace legacy
