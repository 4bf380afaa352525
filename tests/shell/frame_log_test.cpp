// The frame log's lines: a text of more than 36 characters is split once,
// after its 36th character, whether the line is given as text or as bytes.
#include "harness/virtual_clock.h"
#include "shell/frame_log.h"
#include "shell/received_bytes.h"
#include "protocol/hex_text.h"
#include "widgets/text_area.h"
#include <gtest/gtest.h>

namespace {

// The line as the log holds it.
QString logged(const QString& prefix, const QString& text)
{
    if (text.size() <= 36)
        return prefix + text + QStringLiteral("\n");
    return prefix + text.left(36) + QStringLiteral("\n") + text.mid(36) + QStringLiteral("\n");
}

} // namespace

TEST(FrameLog, LinesSplitOnceAfter36Characters)
{
    harness::VirtualClock clock;
    platform::setClock(&clock);
    {
        widgets::TextArea log;
        QString expected;
        for (int bytes : {0, 1, 12, 13, 700000}) {
            QByteArray data(bytes, Qt::Uninitialized);
            for (int i = 0; i < bytes; ++i)
                data[i] = char(i * 7);
            const QString hex = protocol::to_hex_colon_text(data);
            shell::ReceivedBytes received;
            received.append(data);
            shell::append_log_hex(&log, shell::log_rx_data, received);
            shell::append_log_line(&log, shell::log_tx_data, hex);
            expected += logged(shell::log_rx_data, hex) + logged(shell::log_tx_data, hex);
        }
        clock.advance(0);
        EXPECT_EQ(log.toPlainText(), expected);
    }
    platform::setClock(nullptr);
}
