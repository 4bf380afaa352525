// Every handler of the window survives any byte stream: it reads only what
// has arrived, never spins, and leaves waiting only bytes of a field that is
// not complete yet.
#include "comm_window_fixture.h"
#include <QRandomGenerator>

class GarbageStreams : public Tq52CommWindowTest, public ::testing::WithParamInterface<qint16> {};

TEST_P(GarbageStreams, OnlyAnIncompleteFieldIsLeftWaiting)
{
    open_tq52_comm_window(passive, false);
    line.plug<modsim::Module>(); // nobody answers
    module = nullptr;
    shell::set_receive_mode(GetParam());
    shell::shared.passive_cmd = 2;
    QRandomGenerator rng(0x5EED + GetParam());
    const platform::CommPort& port = main()->MSComm1;
    for (int burst = 0; burst < 3000; ++burst) {
        QByteArray bytes(int(rng.bounded(1, 12)), '\0');
        for (char& c : bytes) {
            // Mostly heads and codes the handlers know, to reach every state.
            static const char likely[] = {char(0xD7), 0x01, char(0xFA), char(0xFF), '!',        '%',
                                          '@',        '?',  '\r',       0x00,       char(0xF4), 0x03};
            c = rng.bounded(2) ? likely[rng.bounded(int(sizeof likely))] : char(rng.bounded(256));
        }
        shell::shared.passive_cmd = qint16(rng.bounded(0, 4));
        line.inject(bytes);
        ASSERT_TRUE(port.InBufferCount() == 0 || port.InBufferCount() < port.RThreshold())
            << "burst " << burst << ": " << port.InBufferCount() << " bytes wait, threshold " << port.RThreshold();
    }
    advance(200);
}

INSTANTIATE_TEST_SUITE_P(ReceiveModes, GarbageStreams, ::testing::Values(qint16(4), qint16(5), qint16(6), qint16(12)),
                         ::testing::PrintToStringParamName());
