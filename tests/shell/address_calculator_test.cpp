#include "harness/case_names.h"
#include "harness/entry_ways.h"
#include "harness/program.h"
#include "shell/address_calculator.h"
#include <QApplication>
#include "widgets/spin.h"
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace harness;

class Calculator : public ProgramTest {
protected:
    void open(bool k)
    {
        start_to_welcome();
        (k ? main()->calc_address_k : main()->calc_address)->trigger();
        calc = form<shell::AddressCalculator>("Form9");
        ASSERT_NE(calc, nullptr);
    }
    // Fills the form as the user does: station typed, spins moved.
    void fill(const QString& station, int group, int encoding)
    {
        calc->Text1[4]->clear();
        QTest::keyClicks(calc->Text1[4], station);
        if (group > 0)
            calc->VScroll3->setNumber(group);
        if (encoding > 0)
            calc->VScroll4->setNumber(encoding);
    }
    QStringList convert(const QString& station, int group, int encoding)
    {
        fill(station, group, encoding);
        click(calc->Command1[0]);
        return list();
    }
    QStringList list() const
    {
        return calc->Text2->toPlainText().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    }
    shell::AddressCalculator* calc = nullptr;
};

TEST_F(Calculator, LoadsEmptyWithSpinsAtOne)
{
    open(false);
    for (int i : {2, 3, 4})
        EXPECT_TRUE(calc->Text1[size_t(i)]->text().isEmpty());
    EXPECT_EQ(calc->VScroll3->number(), 1);
    EXPECT_EQ(calc->VScroll4->number(), 1);
}

namespace {
struct EnterCase {
    const char* name;
    bool k;
    const char* station;
    int group;
    QStringList lines;
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }
const EnterCase enter_cases[] = {
    {"CalcAddress", false, "0005", 3, {"00:0F:", "00:0E:", "00:0D:"}},
    {"CalcAddressK", true, "0123", 2, {"02:46:", "02:45:"}},
};
} // namespace

class CalculatorEnter : public Calculator, public ::testing::WithParamInterface<EnterCase> {};

// 转换 is the window's default button: Enter (Return or the keypad's) in any
// of its boxes, or on 转换 itself, lists the numbers; on 退出 Enter presses
// 退出. In either variant of the 工具 menu.
TEST_P(CalculatorEnter, EnterInTheBoxesPressesConvert)
{
    const EnterCase& c = GetParam();
    open(c.k);
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    fill(QLatin1String(c.station), c.group, 2);
    const QString station = calc->Text1[4]->text();
    using C = shell::AddressCalculator;
    const std::pair<const char*, QWidget*> controls[] = {
        {"station box", calc->Text1[C::station_box]},
        {"encoding box", calc->Text1[C::encoding_box]},
        {"group box", calc->Text1[C::group_size_box]},
        {"转换", calc->Command1[C::convert_button]},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [name, control] : controls) {
        for (const auto& [key, modifiers] : enters) {
            calc->Text2->clear();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control) << name;
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            EXPECT_EQ(list(), c.lines) << name << " " << key;
        }
    }
    EXPECT_EQ(calc->Text1[4]->text(), station);
    EXPECT_TRUE(dialogs.boxes().empty());

    calc->Command1[C::exit_button]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form("Form9"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Variants, CalculatorEnter, ::testing::ValuesIn(enter_cases), harness::row_name);

TEST_F(Calculator, NormalVariantListsInTheThreeEncodings)
{
    open(false);
    EXPECT_EQ(convert(QStringLiteral("0005"), 3, 2), (QStringList{"00:0F:", "00:0E:", "00:0D:"}));
    EXPECT_EQ(calc->Text1[3]->text(), QStringLiteral("十六进制"));
    EXPECT_EQ(calc->Text1[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(convert(QStringLiteral("0005"), 3, 3), (QStringList{"00:15:", "00:14:", "00:13:"}));
    // ASCII sits at spin position 1: move away and back so its word shows.
    EXPECT_EQ(convert(QStringLiteral("0005"), 3, 1), (QStringList{"30:30:30:46:", "30:30:30:45:", "30:30:30:44:"}));
    EXPECT_EQ(calc->Text1[3]->text(), QStringLiteral("ASCII"));
    // Only the second byte counts.
    EXPECT_EQ(convert(QStringLiteral("ff05"), 3, 2), convert(QStringLiteral("0005"), 3, 2));
}

TEST_F(Calculator, KVariantTakesThreeDigits)
{
    open(true);
    EXPECT_EQ(convert(QStringLiteral("0123"), 2, 2), (QStringList{"02:46:", "02:45:"}));
    EXPECT_EQ(convert(QStringLiteral("0123"), 2, 3), (QStringList{"05:82:", "05:81:"}));
    EXPECT_EQ(convert(QStringLiteral("0123"), 2, 1), (QStringList{"30:32:34:36:", "30:32:34:35:"}));
}

TEST_F(Calculator, StationBoxFiltersKeysAndAddsColons)
{
    open(false);
    QTest::keyClicks(calc->Text1[4], QStringLiteral("1g2 :ab"));
    EXPECT_EQ(calc->Text1[4]->text(), QStringLiteral("12:AB:"));
    QTest::keyClick(calc->Text1[4], Qt::Key_Backspace);
    EXPECT_EQ(calc->Text1[4]->text(), QStringLiteral("12:AB"));
    QTest::keyClicks(calc->Text1[4], QStringLiteral("99"));
    EXPECT_EQ(calc->Text1[4]->text().size(), 6); // at most 6 characters
    QTest::keyClicks(calc->Text1[2], QStringLiteral("7"));
    EXPECT_TRUE(calc->Text1[2]->text().isEmpty());
}

TEST_F(Calculator, RefusalsAndLimits)
{
    open(false);
    // No group size chosen yet: a message, no list, no crash.
    EXPECT_TRUE(convert(QStringLiteral("0005"), 0, 2).isEmpty());
    EXPECT_EQ(dialogs.boxes().size(), 1u);

    dialogs.clear_boxes();
    EXPECT_TRUE(convert(QStringLiteral("123"), 2, 2).isEmpty()); // "12:3"
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("发射区没有需要发射的数据，请重新输入"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);

    // 255 x 255 does not fit four BCD digits; the largest lines say so.
    const QStringList bcd = convert(QStringLiteral("00FF"), 255, 3);
    ASSERT_EQ(bcd.size(), 255);
    EXPECT_EQ(bcd.first(), QStringLiteral("超出范围"));
    EXPECT_EQ(bcd.last(), QStringLiteral("超出范围")); // 64771 > 9999 too

    // A second conversion replaces the list.
    EXPECT_EQ(convert(QStringLiteral("0001"), 1, 2), (QStringList{"00:01:"}));
}

// What the user tries to put into the spins' boxes (a group of 4000000000
// pasted, dropped or committed by an input method) is not taken: 转换 lists
// as many lines as the spin says, in the encoding it shows.
TEST_F(Calculator, ConvertListsWhatTheSpinsSayWhateverIsTriedOnTheirBoxes)
{
    open(false);
    fill(QStringLiteral("0005"), 3, 2);
    harness::try_every_entry(calc->Text1[2], QStringLiteral("4000000000"));
    harness::try_every_entry(calc->Text1[3], QStringLiteral("BCD码"));
    // Stop at a box that took what was tried: a group read from it would have
    // 转换 list four billion lines.
    ASSERT_EQ(calc->Text1[2]->text(), QStringLiteral("3"));
    ASSERT_EQ(calc->Text1[3]->text(), QStringLiteral("十六进制"));
    click(calc->Command1[0]);
    EXPECT_EQ(list(), (QStringList{"00:0F:", "00:0E:", "00:0D:"}));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Calculator, KVariantBeyondTwoBytesAndStationZero)
{
    open(true);
    const QStringList big = convert(QStringLiteral("0FFF"), 255, 2);
    ASSERT_EQ(big.size(), 255);
    EXPECT_EQ(big.first(), QStringLiteral("超出范围"));
    const QStringList zero = convert(QStringLiteral("0000"), 2, 2);
    EXPECT_EQ(zero, (QStringList{"00:00:", "超出范围"}));
}

TEST_F(Calculator, ExitEmptiesAndUnloads)
{
    open(false);
    convert(QStringLiteral("0005"), 3, 2);
    click(calc->Command1[1]);
    EXPECT_EQ(form("Form9"), nullptr);
}

// The spins as the user moves them: the arrows clicked and the keys pressed.
// The group size counts up with the upper arrow and the Up key; the encoding
// moves toward 3 (BCD码) with the lower arrow.
TEST_F(Calculator, SpinArrowsAndKeysMoveTheNumbersTheirWay)
{
    open(false);
    enum class Move { upper_arrow, lower_arrow, up_key, down_key };
    struct Row {
        const char* name;
        widgets::Spin* shell::AddressCalculator::*spin;
        int from;
        Move move;
        size_t box;
        const char* shown;
    };
    using C = shell::AddressCalculator;
    const Row rows[] = {
        {"group upper arrow", &C::VScroll3, 5, Move::upper_arrow, C::group_size_box, "6"},
        {"group lower arrow", &C::VScroll3, 5, Move::lower_arrow, C::group_size_box, "4"},
        {"group Up key", &C::VScroll3, 5, Move::up_key, C::group_size_box, "6"},
        {"group Down key", &C::VScroll3, 5, Move::down_key, C::group_size_box, "4"},
        {"group upper arrow at 255", &C::VScroll3, 255, Move::upper_arrow, C::group_size_box, "255"},
        {"group lower arrow at 1", &C::VScroll3, 1, Move::lower_arrow, C::group_size_box, "1"},
        {"encoding lower arrow", &C::VScroll4, 2, Move::lower_arrow, C::encoding_box, "BCD码"},
        {"encoding upper arrow", &C::VScroll4, 2, Move::upper_arrow, C::encoding_box, "ASCII"},
    };
    for (const Row& r : rows) {
        widgets::Spin* bar = calc->*r.spin;
        bar->setNumber(r.from);
        ASSERT_EQ(bar->number(), r.from) << r.name;
        switch (r.move) {
        case Move::upper_arrow:
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
            break;
        case Move::lower_arrow:
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
            break;
        case Move::up_key:
            QTest::keyClick(bar, Qt::Key_Up);
            break;
        case Move::down_key:
            QTest::keyClick(bar, Qt::Key_Down);
            break;
        }
        EXPECT_EQ(calc->Text1[r.box]->text(), QString::fromUtf8(r.shown)) << r.name;
    }
}

// The calculator opens where it is seen whole in the workspace, beside the
// welcome page; moved where it is seen whole, it stays there when opened
// again; moved partly out of view, opening it brings it back whole.
TEST_F(Calculator, OpensWhereItIsSeenWhole)
{
    open(false);
    QWidget* frame = calc->frameWidget();
    const QRect room = main()->workspace()->viewport()->rect();
    auto where = [&] {
        return QStringLiteral("%1,%2 %3x%4 in %5x%6")
            .arg(frame->x())
            .arg(frame->y())
            .arg(frame->width())
            .arg(frame->height())
            .arg(room.width())
            .arg(room.height())
            .toStdString();
    };
    EXPECT_TRUE(room.contains(frame->geometry())) << where();
    frame->move(20, 30);
    main()->calc_address_k->trigger();
    EXPECT_EQ(frame->pos(), QPoint(20, 30));
    frame->move(room.width() - 40, room.height() - 40);
    main()->calc_address->trigger();
    EXPECT_TRUE(room.contains(frame->geometry())) << where();
    frame->move(-100, -50);
    main()->calc_address->trigger();
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
}
