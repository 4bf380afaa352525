/*
 * Parses the module's replies while receive_mode is 14. rx_preamble_connect_reply loops over the
 * waiting bytes, moving from a 1F sync preamble to a one-byte reply code and then to that code's
 * payload. Each payload is stored into shared module state and the parser goes back between
 * frames. A status answer also stops the handshake timers and starts Timer11. A net-mode answer
 * may put a question through Form14 and then raises DTR. A field whose bytes have not all arrived
 * ends the loop; the next call resumes it from the same state.
 */
#include "connect_reply.h"
#include "form14.h"
#include "link_timers.h"
#include "reader.h"
#include "shell/frames.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "platform/dialogs.h"
#include <QPointer>

namespace shell::preamble {

namespace {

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

// Byte i of the field last read by take_bytes, as unsigned, so that it compares against hex codes.
// i must be below that field's length.
quint8 io(int i) { return quint8(shared.io_bytes.at(i)); }

void on_reply_code(MainWindow* w, quint8 code)
{
    switch (code) {
    case 0xFD:
        // A status report counts only while the handshake waits for one.
        if (w->Timer9->Enabled() || w->Timer10->Enabled() || watchdog_question_open()) {
            expect_field(status_payload, 3);
            w->Timer5->setEnabled(true);
        } else {
            // A status report that nothing waits for goes to stray_status, which reads one byte
            // and returns between frames. Any later bytes other than 1F are dropped by
            // read_frame_start.
            expect_field(stray_status, 1);
        }
        break;
    case 0xF8:
        expect_field(work_mode_payload, 2);
        break;
    case 0xF9:
        expect_field(transmission_payload, 2);
        break;
    case 0xEC:
        // The 12 version bytes are read and then discarded.
        expect_field(version_payload, 12);
        break;
    case 0xD6:
        expect_field(gprs_option_payload, 2);
        break;
    case 0xD1:
        expect_field(net_mode_payload, 2);
        break;
    default:
        break; // not a code of this handshake: the next byte is read as a code
    }
}

void on_status_answer(MainWindow* w)
{
    w->Timer5->setEnabled(false);
    w->Timer9->setEnabled(false);
    w->Timer10->setEnabled(false);
    // module_status bytes 1 and 2 take the last two of the three payload bytes; io(0) is not
    // stored.
    shared.baud_step = 1;
    shared.module_status[2] = io(2);
    shared.module_status[1] = io(1);
    w->Timer11->setEnabled(true);
    expect_field(between_frames, 1);
    // Called after expect_field, so the parser is already between frames when it runs.
    status_answer_received();
}

void on_net_mode_answer(MainWindow* w)
{
    shared.module_net_mode[0] = io(1);
    expect_field(between_frames, 1);
    // The question below runs events while it is open.
    QPointer<Form14> d = platform::findForm<Form14>(QStringLiteral("Form14"));
    if (!d)
        return;
    d->offer_tasks();
    // Net mode 1 with module_status[1] anything but 1 brings up the question.
    if (shared.module_net_mode[0] == 1 && shared.module_status[1] != 1) {
        const platform::Answer a = platform::msgBox(
            QStringLiteral("您的模块还没有登陆到GPRS网络，请查看模块的WEB红灯亮了以后单击“连接”。您也可以进入身份地址设置。"
                           "单击“确定”进入身份地址设置，单击“取消”关闭对话框"),
            platform::Buttons::OkCancel, platform::Icon::None, QStringLiteral("重要提示"));
        // The frame goes out while DTR is still low.
        if (a == platform::Answer::Ok)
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
    MainWindow* w = mainWin();
    while (w->MSComm1.InBufferCount() > 0) {
        switch (shared.parse_state) {
        case sync_tail:
            // False when fewer than seven bytes wait; the loop then stops until more arrive.
            if (!read_sync_tail(reply_code, 1))
                return;
            break;
        case reply_code:
            // The result is not checked because the loop guard guarantees at least one waiting
            // byte.
            take_bytes(1);
            on_reply_code(w, io(0));
            break;
        case status_payload:
            if (!take_bytes(3))
                return;
            on_status_answer(w);
            break;
        case work_mode_payload:
        case transmission_payload:
        case gprs_option_payload: {
            // The three two-byte answers share one path. The state picks the store, and only the
            // second byte goes into the store's first element.
            const qint16 state = shared.parse_state;
            if (!take_bytes(2))
                return;
            auto& store = state == work_mode_payload      ? shared.module_work_mode
                          : state == transmission_payload ? shared.module_transmission
                                                          : shared.gprs_option_flag;
            store[0] = io(1);
            expect_field(between_frames, 1);
            break;
        }
        case version_payload:
            if (!take_bytes(12))
                return;
            expect_field(between_frames, 1);
            break;
        case net_mode_payload:
            if (!take_bytes(2))
                return;
            on_net_mode_answer(w);
            break;
        case stray_status:
            // One byte is read, which the loop guard guarantees is waiting.
            take_bytes(1);
            expect_field(between_frames, 1);
            break;
        default:
            // Covers between_frames and any state this enum does not list.
            read_frame_start(sync_tail);
            break;
        }
    }
}

void send_enter_id_mode()
{
    const QByteArray frame = preamble_command_frame(0xDA, 0x01, QByteArray(1, char(0x01)));
    mainWin()->MSComm1.Output(frame);
}

} // namespace shell::preamble
