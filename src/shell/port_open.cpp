/*
 * Opens, closes and reports on the main window's shared MSComm1 port. open_port_from_lists closes
 * the port and applies a port number or a rate only when the text has an accepted form. It then
 * resets the parser and reopens the port. The report functions build message boxes from a
 * CommError code or a PortFault kind. end_on_port_failure chains a library's clean-up ahead of the
 * port's existing failure handler.
 */
#include "port_open.h"
#include "main_window.h"
#include "receive_mode.h"
#include "status.h"
#include <QRegularExpression>

namespace shell {

const QStringList& legacy_rate_entries()
{
    static const QStringList r{QStringLiteral("1200bps"),  QStringLiteral("2400bps"),  QStringLiteral("4800bps"),
                               QStringLiteral("9600bps"),  QStringLiteral("14400bps"), QStringLiteral("19200bps"),
                               QStringLiteral("38400bps"), QStringLiteral("57600bps")};
    return r;
}

// Drops the last three characters, the "bps": "57600bps" gives "57600,n,8,1".
QString rate_settings(const QString& rate_entry) { return rate_entry.chopped(3) + QStringLiteral(",n,8,1"); }

void open_port_from_lists(const QString& port_text, const QString& rate_text, const QStringList& rate_entries,
                          int ports)
{
    platform::CommPort& port = mainWin()->MSComm1;
    // Any open port is closed first, so the open below always starts from a closed port, even when
    // neither text is taken.
    if (port.PortOpen())
        port.setPortOpen(false);
    static const QRegularExpression com(QStringLiteral("^COM([1-9])$"));
    const QRegularExpressionMatch m = com.match(port_text);
    // With ports 4, "COM3" selects port 3. "COM5", "com3" and "COM10" match nothing and leave the
    // previous port number.
    if (m.hasMatch() && m.captured(1).toInt() <= ports)
        port.setCommPort(m.captured(1).toInt());
    if (rate_entries.contains(rate_text))
        port.setSettings(rate_settings(rate_text));
    // No handler may resume a frame that it began on the port before.
    expect_field(0, 1);
    port.setPortOpen(true);
}

void close_port_if_open()
{
    platform::CommPort& port = mainWin()->MSComm1;
    if (port.PortOpen())
        port.setPortOpen(false);
    show_port_unused();
}

namespace {

// The cause of a failure, in the program's words, naming the device.
QString cause(const platform::PortFault& fault)
{
    switch (fault.kind) {
    case platform::FaultKind::device_failed:
        return QStringLiteral("串口设备 %1 已被拔出或出现故障").arg(fault.device);
    case platform::FaultKind::no_permission:
        return QStringLiteral("没有使用串口设备 %1 的权限").arg(fault.device);
    case platform::FaultKind::not_found:
        return QStringLiteral("找不到串口设备 %1").arg(fault.device);
    case platform::FaultKind::other:
        // Kind other falls out of the switch to the general text below, as would any kind that the
        // cases do not list.
        break;
    }
    return QStringLiteral("串口设备 %1 出错").arg(fault.device);
}

} // namespace

void report_port_error(const platform::CommError& error, platform::Icon icon)
{
    QString text;
    switch (error.code()) {
    // 8002 and 8005 get fixed texts that do not name the device; every other code names it through
    // cause.
    case 8002:
        text = QStringLiteral("本机没有这个串口，请选择其它串口重试");
        break;
    case 8005:
        text = QStringLiteral("串口已经打开，请关闭其它程序重试");
        break;
    case platform::comErrDeviceFailed:
        text = cause(error.fault()) + QStringLiteral("，串口已关闭");
        break;
    default:
        text = cause(error.fault()) + QStringLiteral("，串口无法打开");
        break;
    }
    platform::msgBox(text, platform::Buttons::Ok, icon, QStringLiteral("端口错误"));
}

void report_port_failure(const platform::PortFault& fault)
{
    show_port_unused();
    // Reported as comErrDeviceFailed, so the box ends with the text saying the port has been
    // closed.
    report_port_error(platform::CommError(platform::comErrDeviceFailed, fault), platform::Icon::Exclamation);
}

void end_on_port_failure(platform::CommPort& port, std::function<void()> end)
{
    // The new handler takes over the old one by move, so a second call chains again. The later end
    // runs first, then the earlier end, then the original report.
    port.OnFailure = [end = std::move(end), report = std::move(port.OnFailure)](const platform::PortFault& fault) {
        end();
        // A port that had no handler before gets only end run.
        if (report)
            report(fault);
    };
}

void report_rate_refused(const QString& rate_text, const platform::PortFault& refusal)
{
    // A device that takes no such rate has refused it; one that failed
    // meanwhile says how.
    const QString why = refusal.kind == platform::FaultKind::other
                            ? QStringLiteral("串口设备 %1 无法改用这个波特率").arg(refusal.device)
                            : cause(refusal);
    platform::msgBox(QStringLiteral("模块波特率已改为%1，但%2").arg(rate_text, why), platform::Buttons::Ok,
                     platform::Icon::Exclamation, QStringLiteral("端口错误"));
}

void report_baud_search_failed()
{
    show_port_unused();
    platform::msgBox(QStringLiteral("自动检索失败请换一下串口编号再试！"), platform::Buttons::Ok, platform::Icon::None,
                     QStringLiteral("错误提示"));
}

} // namespace shell
