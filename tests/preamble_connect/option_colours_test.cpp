// The two coloured tasks of Form14, TQ52通信方式 (blue) and TQ52身份地址设置
// (dark red), keep their colours while usable and grey as the other tasks do
// while disabled: before 连接, and after a connect to a short-message module.
#include "preamble_fixture.h"
#include "harness/case_names.h"
#include "harness/contrast.h"
#include <QRadioButton>
#include <QStyle>

namespace {

// The darkest ink of an option's caption, right of its round indicator.
QColor caption_ink(QRadioButton* option)
{
    const QImage image = option->grab().toImage();
    const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                          option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    return harness::ink_on_ground(image, image.rect().adjusted(indicator + 1, 1, -1, -1)).ink;
}

bool grey(const QColor& c) { return qMax(qAbs(c.red() - c.green()), qAbs(c.green() - c.blue())) <= 12; }

struct ColourCase {
    const char* name;
    quint8 net_mode; // 1 GPRS, otherwise short messages
    bool coloured;   // the two options usable after the connect
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class OptionColours : public PreambleTest, public ::testing::WithParamInterface<ColourCase> {};

} // namespace

TEST_P(OptionColours, TheColouredTasksGreyWhileDisabled)
{
    const ColourCase& c = GetParam();
    plug_module(c.net_mode, 1, 0);
    with_dialog([&](PreambleModeDialog& d) {
        // Before 连接 all five are disabled and look alike.
        const QColor disabled = caption_ink(d.Option3);
        ASSERT_FALSE(d.Option3->isEnabled());
        ASSERT_TRUE(grey(disabled)) << disabled.name().toStdString();
        for (QRadioButton* o : {d.Option1, d.Option2}) {
            ASSERT_FALSE(o->isEnabled());
            EXPECT_EQ(caption_ink(o).name(), disabled.name()) << o->objectName().toStdString();
        }

        connect_and_finish(d);
        ASSERT_EQ(d.Option1->isEnabled(), c.coloured);
        ASSERT_EQ(d.Option2->isEnabled(), c.coloured);
        const QColor blue = caption_ink(d.Option2);
        const QColor red = caption_ink(d.Option1);
        if (!c.coloured) {
            EXPECT_EQ(blue.name(), disabled.name());
            EXPECT_EQ(red.name(), disabled.name());
            return;
        }
        EXPECT_GT(blue.blue(), qMax(blue.red(), blue.green()) + 100) << blue.name().toStdString();
        EXPECT_GT(red.red(), qMax(red.green(), red.blue()) + 60) << red.name().toStdString();
        EXPECT_LT(red.red(), 200) << red.name().toStdString();
        // The caption of a usable option without a colour of its own.
        EXPECT_TRUE(grey(caption_ink(d.Option3)));
        EXPECT_NE(caption_ink(d.Option3).name(), disabled.name());
    });
}

INSTANTIATE_TEST_SUITE_P(Modules, OptionColours,
                         ::testing::Values(ColourCase{"Tq52eLoggedOn", 1, true}, ColourCase{"Tq31e", 0, false}),
                         harness::row_name);
