/*
 * Checks how receive events on main.MSComm1 reach the reply handlers. Each handler name from
 * shell::termbench_dispatch_table() is replaced by a probe that records the receive mode it ran in
 * and drains the buffer. Each test then sets a mode, injects bytes and checks which probes ran and
 * what still waits.
 */
#include "harness/program.h"
#include "shell/dispatcher.h"
#include "shell/receive_mode.h"

using namespace harness;

// Every handler name of the table gets a probe that records the mode it ran in
// and reads what waits.
class Dispatch : public ProgramTest {
protected:
    void SetUp() override
    {
        start();
        for (const QString& name : shell::termbench_dispatch_table())
            shell::register_reply_handler(name, [this, name] {
                calls.push_back({shell::shared.receive_mode, name});
                // InputLen 0 makes the next Input() read everything waiting, so a probe that ran
                // leaves InBufferCount at 0; the handoff test below relies on that.
                main()->MSComm1.setInputLen(0);
                main()->MSComm1.Input();
            });
        main()->MSComm1.setPortOpen(true);
    }
    void receive_in_mode(qint16 mode)
    {
        shell::set_receive_mode(mode);
        // One byte per call, so the five handlerless modes below leave exactly five bytes waiting.
        line.inject("\x55");
    }
    std::vector<std::pair<qint16, QString>> calls;
};

TEST_F(Dispatch, EachModeReachesItsHandler)
{
    // Modes 6, 7 and 8 share one handler name, and mode 11 has none; it is tested with the
    // handlerless modes.
    const std::pair<qint16, const char*> table[] = {
        {1, "rx_settings_reply"},          {2, "rx_tq53_settings_reply"}, {3, "rx_tq53_data"},
        {4, "rx_passive_reply"},           {5, "rx_format_data"},         {6, "rx_transparent_data"},
        {7, "rx_transparent_data"},        {8, "rx_transparent_data"},    {9, "rx_connect_reply"},
        {10, "rx_reconnect_reply"},        {12, "rx_refresh_reply"},      {13, "rx_tq54_reply"},
        {14, "rx_preamble_connect_reply"}, {15, "rx_tq52e_comm"},         {16, "rx_tq52e_settings_reply"},
        {17, "rx_tq31e_settings_reply"},   {18, "rx_tq31e_terminal"},     {19, "rx_restart_reply"},
    };
    for (auto [mode, name] : table) {
        calls.clear();
        receive_in_mode(mode);
        ASSERT_EQ(calls.size(), 1u) << mode;
        EXPECT_EQ(calls[0].second, QLatin1String(name)) << mode;
    }
}

TEST_F(Dispatch, ModesWithoutHandlerRunNothingAndTheBytesWait)
{
    // Zero, 11, 20 just past the table, and values out of range in both directions all count as
    // modes without a handler.
    for (qint16 mode : {qint16(0), qint16(11), qint16(20), qint16(-1), qint16(300)}) {
        receive_in_mode(mode);
        EXPECT_TRUE(calls.empty()) << mode;
    }
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 5);
    // The first handler that takes the port over reads them on the next event.
    receive_in_mode(4);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
}

TEST_F(Dispatch, EventsOtherThanAReceiveAreIgnored)
{
    shell::set_receive_mode(5);
    main()->MSComm1.raiseOtherEvent(1001);
    main()->MSComm1.raiseOtherEvent(0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatch, ChangingTheModeLeavesNoStaleParserState)
{
    // Seeds a stale parse position and an 11-byte threshold and input length, so the reset to 0, 1
    // and 1 shows.
    shell::shared.parse_state = 7;
    main()->MSComm1.setRThreshold(11);
    main()->MSComm1.setInputLen(11);
    shell::set_receive_mode(6);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    EXPECT_EQ(main()->MSComm1.InputLen(), 1);
}
