#include "shell/received_bytes.h"
#include "protocol/hex_text.h"
#include <gtest/gtest.h>

// Received bytes in reads of any size come out as they went in, as bytes
// and as hex_colon_text pieces from any byte on.
TEST(ReceivedBytes, ComeOutAsTheyWentInAndAsHexPieces)
{
    shell::ReceivedBytes received;
    QByteArray all;
    for (int n : {1, 70000, 3, 65536, 200000, 0, 5}) {
        QByteArray read(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            read[i] = char(all.size() + i);
        received.append(read);
        all += read;
    }
    EXPECT_EQ(received.size(), all.size());
    EXPECT_EQ(received.mid(65530, 20), all.mid(65530, 20));
    for (qsizetype from : {qsizetype(0), qsizetype(12), qsizetype(65537), all.size()}) {
        const widgets::TextPieces pieces = shell::hex_colon_pieces(received, from);
        QString text;
        for (widgets::TextPiece p = pieces(1000); !p.isEmpty(); p = pieces(1000))
            text += p.toString();
        EXPECT_EQ(text, protocol::to_hex_colon_text(all.mid(from))) << from;
    }
}
