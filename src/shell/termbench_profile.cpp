// The main program's main window and welcome page: every model. Kept apart
// from the shared shell code, so that an edition that names its own profile
// links nothing of the models it lacks.
#include "main_window_profile.h"
#include "welcome_page.h"

namespace shell {

// Maps each receive_mode value to the name of its reply handler; modes 6, 7 and 8 share one
// handler, and mode 11 has no entry.
const DispatchTable& termbench_dispatch_table()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const DispatchTable t{
        {1, QStringLiteral("rx_settings_reply")},
        {2, QStringLiteral("rx_tq53_settings_reply")},
        {3, QStringLiteral("rx_tq53_data")},
        {4, QStringLiteral("rx_passive_reply")},
        {5, QStringLiteral("rx_format_data")},
        {6, QStringLiteral("rx_transparent_data")},
        {7, QStringLiteral("rx_transparent_data")},
        {8, QStringLiteral("rx_transparent_data")},
        {9, QStringLiteral("rx_connect_reply")},
        {10, QStringLiteral("rx_reconnect_reply")},
        {12, QStringLiteral("rx_refresh_reply")},
        {13, QStringLiteral("rx_tq54_reply")},
        {14, QStringLiteral("rx_preamble_connect_reply")},
        {15, QStringLiteral("rx_tq52e_comm")},
        {16, QStringLiteral("rx_tq52e_settings_reply")},
        {17, QStringLiteral("rx_tq31e_settings_reply")},
        {18, QStringLiteral("rx_tq31e_terminal")},
        {19, QStringLiteral("rx_restart_reply")},
    };
    return t;
}

MainWindowProfile termbench_main_window()
{
    // The three encodings that both address calculators offer.
    const QStringList encodings{QStringLiteral("ASCII"), QStringLiteral("十六进制"), QStringLiteral("BCD码")};
    // The two calculators share the encodings and differ in name, caption and their boolean flag;
    // power_saving_models and window_list are switched on for this edition.
    return {
        .caption = QStringLiteral("TQ52/TQ53 测试程序...D3010"),
        .dispatch = termbench_dispatch_table(),
        .tables = {QStringLiteral("控件资料"), QStringLiteral("phone_table")},
        .calculators = {{QStringLiteral("计算地址"), {QStringLiteral("为用户计算地址"), false, encodings}},
                        {QStringLiteral("计算地址K"), {QStringLiteral("为用户计算地址K"), true, encodings}}},
        .power_saving_models = true,
        .window_list = true,
    };
}

WelcomeLayout termbench_welcome()
{
    // Four models, in order TQ31E/TQ52E, TQ52, TQ53 and TQ54, all at x 3240 twips with y at 2160,
    // 2880, 3720 and 4560, each opening its named dialog. Underlining is on, so the list of extra
    // lines stays empty.
    return {
        .font_family = QStringLiteral("宋体"),
        .underlined = true,
        .models = {{&WelcomePage::Label6,
                    QStringLiteral("TQ31E/TQ52E系列测试程序"),
                    QStringLiteral("单击进入 有省电功能TQ31/TQ52 测试，用户不需要固定IP地址"),
                    {3240, 2160},
                    QStringLiteral("Form14")},
                   {&WelcomePage::Label1,
                    QStringLiteral("TQ52系列测试程序"),
                    QStringLiteral("单击进入 TQ52 测试，用户不需要固定IP地址"),
                    {3240, 2880},
                    QStringLiteral("Form5")},
                   {&WelcomePage::Label2,
                    QStringLiteral("TQ53系列测试程序"),
                    QStringLiteral("单击进入 TQ53 测试，需要固定IP地址"),
                    {3240, 3720},
                    QStringLiteral("Form4")},
                   {&WelcomePage::Label4,
                    QStringLiteral("TQ54系列测试程序"),
                    QStringLiteral("单击进入 TQ54 测试，需要有固定域名或动态域名"),
                    {3240, 4560},
                    QStringLiteral("Form13")}},
        .lines = {},
        .picture = {0, 240, 2610, 1935},
    };
}

} // namespace shell
