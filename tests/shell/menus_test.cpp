#include "harness/program.h"
#include "shell/address_calculator.h"
#include "shell/clearable_text.h"
#include "platform/geometry.h"
#include <QMenu>
#include <QPlainTextEdit>
#include <array>

using namespace harness;

// A stand-in communication window with the three text areas the menu clears,
// reached through its view as the menu reaches the real ones.
class StandInWindow : public platform::Form, public shell::ClearableText {
public:
    // Makes the three areas with texts from their index. They are parented to the window, so
    // deleting the window frees them.
    explicit StandInWindow(const QString& name) : platform::Form(name)
    {
        for (int i = 0; i < 3; ++i)
            areas[size_t(i)] = new QPlainTextEdit(QStringLiteral("area %1").arg(i), this);
    }
    // Empties only the area at the given index, which must lie in 0..2 because the array holds
    // three.
    void clear_text(int item) override { areas[size_t(item)]->clear(); }
    std::array<QPlainTextEdit*, 3> areas{};
};

static StandInWindow* comm_window(const QString& name) { return new StandInWindow(name); }

static QString area(StandInWindow* f, int i) { return f->areas[size_t(i)]->toPlainText(); }

class Menus : public ProgramTest {
protected:
    // Each test begins from the welcome page, with the main window and its menus in place.
    void SetUp() override { start_to_welcome(); }
};

TEST_F(Menus, ClearingItemsActOnForm8FirstThenForm16)
{
    StandInWindow* f8 = comm_window(QStringLiteral("Form8"));
    StandInWindow* f16 = comm_window(QStringLiteral("Form16"));
    // Neither flagged open: nothing happens.
    main()->clear_receive->trigger();
    EXPECT_EQ(area(f8, 1), QStringLiteral("area 1"));
    EXPECT_EQ(area(f16, 1), QStringLiteral("area 1"));

    // With both flags set, clear_receive empties only Form8's area 1. Form8 is chosen first, and
    // Form16 is left alone.
    shell::shared.form8_open = true;
    shell::shared.form16_open = true;
    main()->clear_receive->trigger();
    EXPECT_EQ(area(f8, 1), QString());
    EXPECT_EQ(area(f16, 1), QStringLiteral("area 1"));

    // With only Form16 flagged, clear_send empties its area 2 and clear_source empties its area 0.
    // Area 1 keeps its text, and Form8 is untouched.
    shell::shared.form8_open = false;
    main()->clear_send->trigger();
    main()->clear_source->trigger();
    EXPECT_EQ(area(f16, 2), QString());
    EXPECT_EQ(area(f16, 0), QString());
    EXPECT_EQ(area(f16, 1), QStringLiteral("area 1"));
    EXPECT_EQ(area(f8, 2), QStringLiteral("area 2"));
    delete f8;
    delete f16;
}

TEST_F(Menus, ExactlyOneShortMessageMannerIsCheckedAndChoosingEmptiesTheMessage)
{
    StandInWindow* terminal = comm_window(QStringLiteral("TQ31E"));
    // Reads the three manner items in menu order, so each expectation shows which single one is
    // checked.
    auto checked = [this] {
        return std::vector<bool>{main()->chinese->isChecked(), main()->english->isChecked(),
                                 main()->sendhex->isChecked()};
    };
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    main()->sendhex->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(area(terminal, 1), QString());

    // Refills the message so the second trigger shows that choosing the checked item still empties
    // it.
    terminal->areas[1]->setPlainText(QStringLiteral("31:32:"));
    main()->sendhex->trigger(); // the checked item again: still checked, still empties
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(area(terminal, 1), QString());
    main()->english->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    delete terminal;
}

TEST_F(Menus, CalculatorOpensOnceInEitherVariant)
{
    main()->calc_address->trigger();
    auto* calc = form<shell::AddressCalculator>("Form9");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("为用户计算地址"));
    EXPECT_FALSE(shell::shared.address_calc_k);
    // The frame's size is given in twips and turned into pixels by platform::twips, as the window
    // expects.
    EXPECT_EQ(calc->frameWidget()->size(), QSize(platform::twips(7260), platform::twips(4650)));

    main()->calc_address_k->trigger();
    // The K item reuses the open Form9 instead of making a second one, and only changes its title
    // and the shared flag.
    EXPECT_EQ(form<shell::AddressCalculator>("Form9"), calc);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("为用户计算地址K"));
    EXPECT_TRUE(shell::shared.address_calc_k);
}

TEST_F(Menus, WindowListNamesTheOpenChildWindows)
{
    main()->calc_address->trigger();
    // The list is built when the menu is about to show, so the signal is emitted by hand.
    emit main()->windows->aboutToShow();
    QStringList names;
    for (QAction* a : main()->windows->actions())
        names << a->text();
    EXPECT_TRUE(names.contains(QStringLiteral("澜启星拓")));
    EXPECT_TRUE(names.contains(QStringLiteral("为用户计算地址")));
}
