#include "connect_reply.h"
#include "link_timers.h"
#include "preamble_mode_dialog.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "protocol/preamble_reader.h"
#include "shell/main_window.h"
#include "shell/reply_port.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/dialogs.h"
#include <QPointer>

namespace preamble_connect {

using shell::MainWindow;
using shell::shared;

namespace {

using namespace protocol::preamble;

// Parser positions while receive_mode is 14.
enum State : qint16 {
    between_frames = 0,
    sync_tail = 1,
    reply_code = 2,
    status_payload = 3,
    work_mode_payload = 4,
    transmission_payload = 5,
    version_payload = 6,
    gprs_option_payload = 7,
    net_mode_payload = 8,
    stray_status = 9,
};

// The payload state of each code the handshake asks about.
constexpr std::pair<quint8, qint16> payload_states[] = {
    {code::status, status_payload},
    {code::work_mode, work_mode_payload},
    {code::transmission, transmission_payload},
    {code::version, version_payload},
    {code::gprs_option, gprs_option_payload},
    {code::net_mode, net_mode_payload},
};

// The length of the payload awaited in a state.
int payload_length(qint16 state)
{
    for (const auto& [c, s] : payload_states)
        if (s == state)
            return reply_length(connect_reply_lengths, c);
    return stray_status_length;
}

void on_reply_code(MainWindow* w, protocol::ReplyInput& in, quint8 c)
{
    // A status report counts only while the handshake waits for one.
    if (c == code::status && !(w->Timer9->Enabled() || w->Timer10->Enabled() || watchdog_question_open())) {
        in.expect(stray_status, stray_status_length);
        return;
    }
    for (const auto& [k, state] : payload_states) {
        if (k != c)
            continue;
        in.expect(state, payload_length(state));
        if (c == code::status)
            w->Timer5->setEnabled(true);
        return;
    }
    // Not a code of this handshake: the next byte is read as a code.
}

void on_status_answer(MainWindow* w, protocol::ReplyInput& in, const QByteArray& p)
{
    w->Timer5->setEnabled(false);
    w->Timer9->setEnabled(false);
    w->Timer10->setEnabled(false);
    shared.baud_step = 1;
    shared.module_status[2] = quint8(p.at(2));
    shared.module_status[1] = quint8(p.at(1));
    w->Timer11->setEnabled(true);
    in.expect(between_frames, 1);
    status_answer_received();
}

void on_net_mode_answer(MainWindow* w, protocol::ReplyInput& in, const QByteArray& p)
{
    shared.module_net_mode[0] = quint8(p.at(1));
    in.expect(between_frames, 1);
    // The question below runs events while it is open.
    QPointer<PreambleModeDialog> d = platform::findForm<PreambleModeDialog>(QStringLiteral("Form14"));
    if (!d)
        return;
    d->offer_tasks();
    if (shared.module_net_mode[0] == value::gprs && shared.module_status[1] != 1) {
        const platform::Answer a = platform::msgBox(
            QStringLiteral(
                "您的模块还没有登陆到GPRS网络，请查看模块的WEB红灯亮了以后单击“连接”。您也可以进入身份地址设置。"
                "单击“确定”进入身份地址设置，单击“取消”关闭对话框"),
            platform::Buttons::OkCancel, platform::Icon::None, QStringLiteral("重要提示"));
        // The frame goes out while DTR is still low, provided the port has
        // not closed under the question.
        if (a == platform::Answer::Ok && !shell::refuse_closed_port())
            send_enter_id_mode();
    }
    // Unloaded under the question, the dialog is hidden but not yet deleted.
    if (d && !d->isUnloaded())
        d->copy_task_flags();
    w->MSComm1.setDTREnable(true);
}

} // namespace

void rx_preamble_connect_reply()
{
    MainWindow* w = shell::mainWin();
    shell::ReplyEvent event;
    protocol::ReplyInput& in = event.input();
    while (in.waiting() > 0) {
        const qint16 state = in.state();
        if (state == sync_tail) {
            if (!read_sync_tail(in, reply_code, 1))
                return;
            continue;
        }
        if (state == reply_code) {
            const std::optional<QByteArray> c = in.take(1);
            if (!c)
                return;
            on_reply_code(w, in, quint8(c->at(0)));
            continue;
        }
        if (state < status_payload || state > stray_status) {
            if (!read_frame_start(in, sync_tail))
                return;
            continue;
        }
        const std::optional<QByteArray> p = in.take(payload_length(state));
        if (!p)
            return;
        switch (state) {
        case status_payload:
            on_status_answer(w, in, *p);
            break;
        case work_mode_payload:
            shared.module_work_mode[0] = quint8(p->at(1));
            in.expect(between_frames, 1);
            break;
        case transmission_payload:
            shared.module_transmission[0] = quint8(p->at(1));
            in.expect(between_frames, 1);
            break;
        case gprs_option_payload:
            shared.gprs_option_flag[0] = quint8(p->at(1));
            in.expect(between_frames, 1);
            break;
        case net_mode_payload:
            on_net_mode_answer(w, in, *p);
            break;
        default: // the version and a stray status report are dropped
            in.expect(between_frames, 1);
            break;
        }
    }
}

void send_enter_id_mode()
{
    const QByteArray frame =
        protocol::preamble_command_frame(code::link_mode, sub::write, QByteArray(1, char(value::identity_setting)));
    shell::mainWin()->MSComm1.Output(frame);
}

} // namespace preamble_connect
