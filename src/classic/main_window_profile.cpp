/*
 * Builds the classic main window's profile: its caption, its receive-mode dispatch, one data
 * table, one address calculator, and no power-saving models or window list.
 */
#include "profile.h"

namespace classic {

shell::MainWindowProfile main_window()
{
    // Handler names are ASCII, so the Latin-1 conversion keeps them unchanged.
    const auto handler = [](const char* name) { return QString::fromLatin1(name); };
    // Each dispatch entry maps a receive mode to a reply handler by name. Modes 6, 7 and 8 all go
    // to rx_transparent_data, and mode 11 has no entry.
    return {
        .caption = QStringLiteral("TQ52/TQ53 测试程序...R1010"),
        .dispatch = {{1, handler("rx_settings_reply")},
                     {2, handler("rx_tq53_settings_reply")},
                     {3, handler("rx_tq53_data")},
                     {4, handler("rx_passive_reply")},
                     {5, handler("rx_format_data")},
                     {6, handler("rx_transparent_data")},
                     {7, handler("rx_transparent_data")},
                     {8, handler("rx_transparent_data")},
                     {9, handler("rx_connect_reply")},
                     {10, handler("rx_reconnect_reply")},
                     {12, handler("rx_refresh_reply")}},
        .tables = {QStringLiteral("控件资料")},
        // The calculator keeps its design caption and the two-digit station.
        .calculators = {{QStringLiteral("计算地址"),
                         {{}, false, {QStringLiteral("ASCII"), QStringLiteral("二进制"), QStringLiteral("BCD码")}}}},
        .power_saving_models = false,
        .window_list = false,
    };
}

} // namespace classic
