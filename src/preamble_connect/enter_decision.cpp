/*
 * Decides what 进入 does from the module's network mode, the chosen task, the logged-on flag and the
 * link mode: which window opens and at what size in twips, or which message refuses it. Tasks 1 to
 * 3 belong to GPRS and tasks 4 and 5 to the other network mode.
 */
#include "enter_decision.h"
#include "protocol/preamble_codes.h"

namespace preamble_connect {

namespace {

EnterDecision open(const char* window, int width, int height)
{
    return {QLatin1String(window), width, height, {}, false};
}
// A refusal has an empty window name, which is how callers tell it from an opening.
EnterDecision refuse(const QString& message, bool reset_parser = false) { return {{}, 0, 0, message, reset_parser}; }

const QString not_on_network = QStringLiteral("您的模块已经加电，但是还没有与网络连接");

} // namespace

EnterDecision decide_enter(quint8 net_mode, int task, quint8 logged_on, quint8 link_mode)
{
    if (net_mode == protocol::preamble::value::gprs) {
        switch (task) {
        case 1:
            // Task 1 needs setting mode (link_mode 0) and task 2 needs communication mode. A
            // mismatch, such as task 1 with link_mode 0x80, refuses and also asks for the parser
            // reset.
            if (link_mode != 0)
                return refuse(
                    QStringLiteral("   您的模块是在通信模式，程序选择了设置模式。请在“TQ52其他参数设置”中设置登陆方式"),
                    true);
            return logged_on == 1 ? open("Form15", 11355, 8130) : refuse(not_on_network);
        case 2:
            if (link_mode != protocol::preamble::communication_link)
                return refuse(
                    QStringLiteral("您的模块是在设置模式，程序选择了通信模式。请在“TQ52其他参数设置”中设置登陆方式"),
                    true);
            return logged_on == 1 ? open("Form16", 11820, 8205) : refuse(not_on_network);
        case 3:
            // Task 3 opens the same window as task 1, without checking the login or the link mode.
            return open("Form15", 11355, 8130);
        // Any other task, including 0 for none, is refused with a message about the mode mismatch.
        default:
            return refuse(QStringLiteral("您的模块在GPRS模式下，测试程序在SMS模式"));
        }
    }
    switch (task) {
    // Task 4 opens with no check; task 5 checks only the logged-on flag.
    case 4:
        // Wide enough, with its frame's borders, for its widest frames
        // (they reach 11655 twips) and the margin that the other windows
        // keep at their right.
        return open("Form17", 11940, 9000);
    case 5:
        return logged_on == 1 ? open("TQ31E", 12015, 8310)
                              : refuse(QStringLiteral("您的模块还没有初始化成功请少后再试"));
    default:
        return refuse(QStringLiteral("您的模块在SMS模式下，测试程序在GPRS模式"));
    }
}

} // namespace preamble_connect
