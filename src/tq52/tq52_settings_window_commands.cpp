// The buttons of Form1 that write one setting each: one whole frame per click,
// nothing waits for the module.
#include "tq52_settings_window.h"
#include "protocol/baud_code.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace tq52 {

using namespace protocol::d7;
using protocol::d7_command_frame;

std::optional<QByteArray> Tq52SettingsWindow::address_frame(quint8 code, quint8 sub, const QLineEdit* project,
                                                            const QLineEdit* site)
{
    QByteArray data;
    for (const QLineEdit* box : {project, site}) {
        const QString text = box->text();
        if (text.isEmpty() || text.size() > 2 || protocol::has_double_byte(text))
            return std::nullopt;
        quint8 v = 0;
        for (QChar c : text)
            v = quint8(v * 16 + protocol::hex_char_value(c.unicode()));
        data.append(char(v));
    }
    return d7_command_frame(code, sub, data);
}

std::optional<QByteArray> Tq52SettingsWindow::identity_frame(bool forced)
{
    return address_frame(code::identity_address, forced ? sub::forced_write : sub::write, Text2, Text3);
}

void Tq52SettingsWindow::write_target_address()
{
    if (const std::optional<QByteArray> frame = address_frame(code::target_address, sub::write, Text8, Text1))
        write(*frame);
}

void Tq52SettingsWindow::write_heartbeat()
{
    const QString text = Text4->text();
    bool number = false;
    const int seconds = text.toInt(&number);
    if (!number || seconds < 0 || protocol::has_double_byte(text)) {
        platform::msgBox(QStringLiteral("模块设置时参数不全"), platform::Buttons::Ok, platform::Icon::None,
                         QStringLiteral("系统提示"));
        return;
    }
    // The module counts in units of 0.4 s, high byte first.
    const int n = int(platform::roundHalfEven(seconds * 2.5));
    QByteArray count;
    count.append(char(n / 256)).append(char(n % 256));
    write(d7_command_frame(code::heartbeat, sub::write, count));
}

void Tq52SettingsWindow::write_baud_rate()
{
    // The baud-rate write carries the code where the sub-code stands.
    write(d7_command_frame(code::baud, protocol::baud_code(list_text(Combo7))));
}

void Tq52SettingsWindow::write_passive_address()
{
    // Always two characters: "A" goes out as "0A".
    QString text = Text9->text();
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    QByteArray address;
    address.append(char(protocol::char_code(text, 0))).append(char(protocol::char_code(text, 1)));
    write(d7_command_frame(code::passive_address, sub::write, address));
}

} // namespace tq52
