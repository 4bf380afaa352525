// Active mode with transparent transmission: bytes gathered and shown as one
// block once the line has been quiet for 100 ms.
#include "comm_window_fixture.h"

namespace {
// Prefix of each received-data line in the source log.
const QString rx_data = QStringLiteral("接收数据：  ");
} // namespace

TEST_F(Tq52CommWindowTest, BytesTwentyMsApartFormOneBlockShown100msAfterTheLast)
{
    open_tq52_comm_window(transparent, false);
    for (int i = 0; i < 10; ++i)
        module->deliver_transparent(QByteArray(1, char(0x30 + i)), 20 * i);
    // At 279 ms the last byte is 99 ms old, so nothing shows yet; one more millisecond brings the
    // block.
    advance(180 + 99);
    EXPECT_TRUE(received().isEmpty());
    advance(1);
    EXPECT_EQ(received(), QStringLiteral("30:31:32:33:34:35:36:37:38:39:\n"));
    EXPECT_EQ(source(), rx_data + QStringLiteral("30:31:32:33:34:35:36:37:38:39:\n"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：接收数据"));
    // The gathered bytes are emptied once they are shown.
    EXPECT_TRUE(shell::shared.rx_bytes.isEmpty());
}

TEST_F(Tq52CommWindowTest, QuietOf100msSplitsBlocksAndEachReplacesTheLast)
{
    open_tq52_comm_window(transparent, true);
    module->deliver_transparent(QByteArray::fromHex("4142"));
    // A 200 ms gap: the first block shows at 100 ms, and the second replaces it in the receive
    // area while the log keeps both.
    module->deliver_transparent(QByteArray::fromHex("43"), 200);
    advance(100);
    EXPECT_EQ(received(), QStringLiteral("41:42:\n"));
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("43:\n"));
    EXPECT_EQ(source(), rx_data + QStringLiteral("41:42:\n") + rx_data + QStringLiteral("43:\n"));
}

TEST_F(Tq52CommWindowTest, LongBlockLoggedWithOneSplit)
{
    open_tq52_comm_window(transparent, false);
    const QByteArray data(30, char(0xAB));
    module->deliver_transparent(data);
    advance(100);
    const QString text = hex_text(data);
    // 30 bytes make 90 characters; the log breaks only after the first 36, leaving 54 on the
    // second line.
    EXPECT_EQ(source(), rx_data + text.left(36) + QStringLiteral("\n") + text.mid(36) + QStringLiteral("\n"));
}

TEST_F(Tq52CommWindowTest, ModesSevenAndEightGatherTransparentDataToo)
{
    open_tq52_comm_window(transparent, false);
    for (qint16 mode : {7, 8}) {
        // Receive modes 7 and 8 gather like mode 6; the area is cleared between rounds so each
        // check sees one block.
        shell::set_receive_mode(mode);
        module->deliver_transparent(QByteArray::fromHex("D7FA"));
        advance(100);
        EXPECT_EQ(received(), QStringLiteral("D7:FA:\n"));
        f8->area(1)->clear();
    }
}

TEST_F(Tq52CommWindowTest, SendingLeavesGatheredDataAlone)
{
    open_tq52_comm_window(transparent, false);
    module->deliver_transparent(QByteArray::fromHex("4142"));
    advance(50);
    set_send(QStringLiteral("55:"));
    // A send 50 ms into the gathering neither flushes nor clears it; the block still appears 100
    // ms after its last byte.
    press(0);
    EXPECT_EQ(last_write(), QByteArray::fromHex("55"));
    advance(50);
    EXPECT_EQ(received(), QStringLiteral("41:42:\n"));
}
