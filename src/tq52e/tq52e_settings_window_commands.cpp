// The buttons of Form15 that write one frame each: the identity and target
// addresses, the baud rate and the passive-mode address. Nothing waits for
// the module but the identity write, in the wait window Form10.
#include "tq52e_settings_values.h"
#include "tq52e_settings_window.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "platform/dialogs.h"

namespace tq52e {

using namespace protocol::preamble;

namespace {

void system_box(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, QStringLiteral("系统提示"));
}

} // namespace

void Tq52eSettingsWindow::refuse_incomplete() { system_box(QStringLiteral("模块设置时参数不全")); }

std::optional<QByteArray> Tq52eSettingsWindow::address_frame(quint8 c, quint8 sub_code, const QLineEdit* project,
                                                             const QLineEdit* site)
{
    if (project->text().isEmpty()) {
        system_box(QStringLiteral("您还没有输入工程号"));
        return std::nullopt;
    }
    if (site->text().size() != 3) {
        system_box(QStringLiteral("您输入站点号错误，站点号是 3 位"));
        return std::nullopt;
    }
    const std::optional<QByteArray> a = packed_address(project->text(), site->text());
    if (!a) {
        refuse_incomplete();
        return std::nullopt;
    }
    return protocol::preamble_command_frame(c, sub_code, *a);
}

std::optional<QByteArray> Tq52eSettingsWindow::identity_frame(bool forced)
{
    return address_frame(code::identity_address, forced ? sub::forced_write : sub::write, Text2, Text3);
}

void Tq52eSettingsWindow::write_target_address()
{
    if (const std::optional<QByteArray> frame = address_frame(code::target_address, sub::write, Text8, Text1))
        write(*frame);
}

void Tq52eSettingsWindow::write_baud_rate()
{
    const quint8 k = protocol::baud_code(list_text(Combo7));
    write(protocol::preamble_command_frame(code::baud, sub::write, QByteArray(1, char(k))));
}

void Tq52eSettingsWindow::write_passive_address()
{
    // Its frame carries two characters: 100 to 255 do not fit.
    const std::optional<QByteArray> chars = passive_address_chars(Text9->text());
    if (!chars) {
        refuse_incomplete();
        return;
    }
    write(protocol::preamble_command_frame(code::passive_address, sub::write, *chars));
}

} // namespace tq52e
