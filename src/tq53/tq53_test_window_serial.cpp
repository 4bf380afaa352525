// Tab 2 of Form2: the PC plays the field device. The send area goes out one
// byte (hexadecimal sending) or one character (ASCII sending) per write; what
// the module delivers gathers in rx_text (rx_tq53_data) and shows as one line
// once the line has been quiet.
#include "tq53_test_window.h"
#include "protocol/hex_text.h"
#include "widgets/hex_keys.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tq53 {

using shell::shared;

namespace {

// The send area's sample text in each send mode: the same sixteen bytes.
const QString samples[] = {QStringLiteral("30:31:32:33:34:35:36:37:38:39:41:42:43:44:45:46:"),
                           QStringLiteral("0123456789ABCDEF")};

// The receive area keeps its newest characters.
constexpr int receive_area_limit = 2000;

} // namespace

bool Tq53TestWindow::write_send_area(const std::function<void(int)>& progress)
{
    shell::MainWindow* w = shell::mainWin();
    if (!w || !w->MSComm1.PortOpen())
        return false;
    platform::CommPort& port = w->MSComm1;
    const QString text = send_text_area()->toPlainText();
    const int n = int(text.size());
    if (sends_hex()) {
        // Groups of three characters; the third is not read, and a single
        // digit left at the end is not sent.
        for (int i = 0; i + 1 < n; i += 3) {
            if (!port.Output(QByteArray(1, char(protocol::hex_group_byte(text, i / 3)))))
                return false;
            if (progress)
                progress(i + 3);
        }
        return true;
    }
    for (int i = 0; i < n;) {
        // A character outside the basic plane is one character of two halves.
        const int len = text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        if (!port.OutputText(text.mid(i, len)))
            return false;
        i += len;
        if (progress)
            progress(i);
    }
    return true;
}

void Tq53TestWindow::single_send()
{
    QPushButton* b = Command2[single_button];
    b->setEnabled(false);
    ProgressBar1->setRange(1, qMax(1, int(send_text_area()->toPlainText().size())));
    // The bar never goes past its end: a last group without its ":" fills it.
    write_send_area([this](int position) { ProgressBar1->setValue(qMin(position, ProgressBar1->maximum())); });
    ProgressBar1->setValue(1);
    b->setEnabled(true);
}

QString Tq53TestWindow::send_sample(int choice) { return samples[choice]; }

bool Tq53TestWindow::type_into_send_area(QChar c)
{
    if (c.isNull())
        return true;
    QPlainTextEdit* area = send_text_area();
    const QString text = area->toPlainText();
    area->moveCursor(QTextCursor::End);
    area->insertPlainText(widgets::hex_entry(text.size(), c));
    return true;
}

bool Tq53TestWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse press on the tab control records the tab shown before the
    // press changes it.
    if (watched == SSTab1->tabBar() && event->type() == QEvent::MouseButtonPress) {
        shared.tq53_current_tab = qint16(SSTab1->currentIndex());
        return false;
    }
    const bool serial_area = watched == Text4[receive_area] || watched == Text4[send_area];
    if (!serial_area || !sends_hex())
        return platform::Form::eventFilter(watched, event);
    // Hexadecimal sending: whatever is typed into either area goes to the end
    // of the send area; Backspace, Delete and the caret keys act in place.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (widgets::passes_through(key))
            return false;
        return type_into_send_area(widgets::filtered_char(key->text().at(0), widgets::filter_hex_key));
    }
    if (event->type() == QEvent::InputMethod) {
        for (QChar c : static_cast<QInputMethodEvent*>(event)->commitString())
            type_into_send_area(widgets::committed_char(c, widgets::filter_hex_key));
        return true;
    }
    return false;
}

void Tq53TestWindow::restart_display_timer(int quiet_ms)
{
    Timer4->setEnabled(false);
    Timer4->setInterval(quiet_ms);
    Timer4->setEnabled(true);
}

void Tq53TestWindow::show_received_block()
{
    Timer4->setEnabled(false);
    widgets::TextArea* area = receive_text_area();
    // The area's line breaks count as the two characters CR LF.
    QString text = area->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    text += std::exchange(shared.rx_text, {});
    if (text.size() > receive_area_limit)
        text = text.right(receive_area_limit);
    area->clear();
    area->appendAtEnd(text + QStringLiteral("\r\n"));
}

} // namespace tq53
