#include "rx_settings_reply.h"
#include "shell/d7_parser.h"
#include "tq52_values.h"
#include "window_controls.h"
#include "shell/baud_code.h"
#include "shell/hex.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include <QAbstractButton>

namespace legacy {

using namespace shell::d7;

namespace {

const QString form1 = QStringLiteral("Form1");

// States of rx_settings_reply after the head (0) and the code (1).
enum : qint16 {
    st_status = 2,
    st_version = 3,
    st_passive_address = 4,
    st_target = 5,
    st_identity_result = 6,
    st_f5 = 7,
    st_heartbeat = 8,
    st_f7 = 9,
    st_work_mode = 10,
    st_format = 11,
    st_method = 12,
    st_address_rules = 13,
    st_baud = 14,
    st_identity_address = 15,
};

void set_value(int index, const QString& text) { set_caption(form1, QStringLiteral("Label1(%1)").arg(index), text); }

// The hex pairs of payload bytes from..to-1, as hex_colon_text.
QString pairs(const QByteArray& p, int from, int to) { return shell::to_hex_colon_text(p.mid(from, to - from)); }

void box(const QString& text, const QString& title,
         platform::Buttons buttons = platform::Buttons::Ok)
{
    platform::msgBox(text, buttons, platform::Icon::None, title);
}

Outcome status(const QByteArray& b)
{
    switch (quint8(b.at(0))) {
    case 1:
        return Outcome::end([] { box(QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"), QStringLiteral("提示信息")); });
    case 2:
        return Outcome::end([] { box(QStringLiteral("模块通信有故障，可能是没有登陆网络，请等待"), QStringLiteral("提示信息")); });
    case 3:
        return Outcome::end([] { box(QStringLiteral("模块通信故障，本模块现在无法通信，请等待……"), QStringLiteral("错误提示")); });
    default:
        return Outcome::stay();
    }
}

Outcome version(const QByteArray& b)
{
    return Outcome::end([b] { set_value(9, version_text(b)); });
}

void start_forced_write()
{
    if (auto* t = control<platform::Timer>(form1, QStringLiteral("Timer3")))
        t->setEnabled(true);
}

Outcome identity_result(const QByteArray& b)
{
    // The answer to the identity-address write has come: the wait is over,
    // whatever the answer says.
    shell::unload_window(QStringLiteral("Form10"));
    const QString error = QStringLiteral("错误提示");
    switch (quint8(b.at(0))) {
    case 0x03:
        return Outcome::next(st_identity_address);
    case 0xFA:
        return Outcome::end([] { box(QStringLiteral("模块身份地址设置成功"), QStringLiteral("系统提示")); });
    case 0xFC:
        return Outcome::end([error] { box(QStringLiteral("对不起，模块身份地址设置失败"), error); });
    case 0x08:
        return Outcome::end([error] {
            if (platform::msgBox(QStringLiteral("您设置的身份地址已经被占用，要替换它吗？"), platform::Buttons::YesNo,
                                 platform::Icon::None, error)
                == platform::Answer::Yes)
                start_forced_write();
        });
    case 0x0A:
        return Outcome::end([error] { box(QStringLiteral("对不起，您的模块没有上网"), error); });
    default:
        return Outcome::stay();
    }
}

Outcome identity_address(const QByteArray& b)
{
    return Outcome::end([b] {
        set_value(0, pairs(b, 0, 2));
        set_value(27, pairs(b, 2, 4));
    });
}

Outcome target(const QByteArray& p)
{
    return Outcome::end([p] {
        set_value(1, pairs(p, 1, 3));
        end_settings_refresh();
    });
}

Outcome passive_address(const QByteArray& p)
{
    return Outcome::end([p] {
        set_value(30, pairs(p, 1, 3));
        end_settings_refresh();
    });
}

Outcome heartbeat(const QByteArray& p)
{
    return Outcome::end([p] { set_value(3, heartbeat_text(quint8(p.at(1)), quint8(p.at(2)))); });
}

Outcome work_mode(const QByteArray& p)
{
    return Outcome::end([p] {
        if (p.at(1) != 0) {
            set_value(4, QStringLiteral("主动方式"));
            shell::shared.param_step = 7;
        } else {
            set_value(4, QStringLiteral("被动方式"));
            shell::shared.param_read_active = false;
        }
    });
}

Outcome data_format(const QByteArray& p)
{
    return Outcome::end([p] {
        if (p.at(1) == 0) {
            set_value(5, QStringLiteral("透明传输"));
            return;
        }
        set_value(5, QStringLiteral("格式传输"));
        end_settings_refresh();
    });
}

Outcome method(const QByteArray& p)
{
    return Outcome::end([p] {
        if (p.at(1) != 0) {
            set_value(6, QStringLiteral("方式1"));
            shell::shared.param_step = 1;
        } else {
            set_value(6, QStringLiteral("方式2"));
        }
    });
}

Outcome address_rules(const QByteArray& p)
{
    return Outcome::end([p] {
        set_value(7, QString::number(quint8(p.at(1))));
        set_value(8, QString::number(quint8(p.at(2))));
        set_value(33, QString::number(quint8(p.at(3))));
        set_value(34, address_type_word(quint8(p.at(4))));
    });
}

Outcome baud(const QByteArray& b)
{
    return Outcome::end([code = quint8(b.at(0))] {
        platform::CommPort& port = shell::mainWin()->MSComm1;
        // The port follows every rate the module acknowledges, 115200 bit/s
        // included: staying behind would cut the PC off from the module.
        const int rate = shell::baud_code_rate(code);
        const QString rate_text = baud_rate_text(code);
        if (rate)
            port.setSettings(QString::number(rate) + QStringLiteral(",n,8,1"));
        if (shell::shared.param_read_active) {
            set_value(2, rate_text);
            return;
        }
        shell::show_port_in_use();
        box(QStringLiteral("模块波特率  ") + rate_text + QStringLiteral("  设置完成"), QStringLiteral("系统提示"));
    });
}

Outcome f5(const QByteArray& p)
{
    return Outcome::end([p] { set_value(0, pairs(p, 1, 3)); });
}

Outcome f7(const QByteArray& p)
{
    return Outcome::end([p] { set_value(2, pairs(p, 1, 5)); });
}

D7Table settings_table()
{
    D7Table t;
    t.codes = {
        {0xFD, st_status},    {0xEC, st_version},        {0xE2, st_passive_address}, {0xF3, st_target},
        {0xF4, st_identity_result}, {0xF5, st_f5},       {0xF6, st_heartbeat},       {0xF7, st_f7},
        {0xF8, st_work_mode}, {0xF9, st_format},         {0xFB, st_method},          {0xE1, st_address_rules},
        {0xF2, st_baud},
    };
    t.fields = {
        {st_status, 1, status},
        {st_version, 11, version},
        {st_passive_address, 3, passive_address},
        {st_target, 3, target},
        {st_identity_result, 1, identity_result},
        {st_f5, 9, f5},
        {st_heartbeat, 3, heartbeat},
        {st_f7, 5, f7},
        {st_work_mode, 2, work_mode},
        {st_format, 2, data_format},
        {st_method, 2, method},
        {st_address_rules, 5, address_rules},
        {st_baud, 1, baud},
        {st_identity_address, 4, identity_address},
    };
    return t;
}

} // namespace

void end_settings_refresh()
{
    if (auto* t = control<platform::Timer>(form1, QStringLiteral("Timer2")))
        t->setEnabled(false);
    shell::shared.param_step = 0;
    if (auto* b = control<QAbstractButton>(form1, QStringLiteral("Command1(4)")))
        b->setEnabled(true);
    shell::shared.param_read_active = false;
}

void register_rx_settings_reply() { register_d7_handler(QStringLiteral("rx_settings_reply"), settings_table()); }

} // namespace legacy
