// The lists of the work-mode cascade turn white when they become usable; their
// popups still show the row they highlight, under the pointer and by keyboard.
#include "settings_fixture.h"
#include "harness/case_names.h"
#include "harness/contrast.h"
#include "harness/keys.h"
#include "platform/readable_colours.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <functional>

namespace {

struct WhiteListCase {
    const char* name;
    // Picks, in order, that make the list usable: list index in Form15
    // (1 to 3 for Combo1 to Combo3) and item.
    std::vector<std::pair<int, const char*>> picks;
    int list; // 2 to 4
};
void PrintTo(const WhiteListCase& c, std::ostream* os) { *os << c.name; }

class WhiteLists : public Tq52eSettingsTest, public ::testing::WithParamInterface<WhiteListCase> {
protected:
    QComboBox* combo(int i) const { return std::array{f->Combo1, f->Combo2, f->Combo3, f->Combo4}[size_t(i - 1)]; }

    // Why the open list's highlighted row cannot be read, or nothing.
    static std::string unreadable_row(QComboBox* list)
    {
        const harness::InkOnGround row = harness::highlighted_row(list);
        const QColor plain = list->view()->palette().color(QPalette::Base);
        if (row.ratio >= platform::readable_contrast && row.ground != plain)
            return {};
        return "row " + std::to_string(list->view()->currentIndex().row()) + ": ink " + row.ink.name().toStdString() +
               " on " + row.ground.name().toStdString() + ", ratio " + std::to_string(row.ratio);
    }
};

} // namespace

TEST_P(WhiteLists, HighlightTheirRowsReadablyOnAWhiteFace)
{
    const WhiteListCase& c = GetParam();
    open_window(Task::OtherParams);
    for (const auto& [list, item] : c.picks)
        pick(combo(list), QString::fromUtf8(item));
    QComboBox* list = combo(c.list);
    ASSERT_TRUE(list->isEnabled());
    ASSERT_GE(list->count(), 2);

    // The face: white, as the window colour of the system.
    const QColor face = harness::ink_on_ground(list).ground;
    const QColor white = list->palette().color(QPalette::Base);
    EXPECT_LE(qAbs(qGray(face.rgb()) - qGray(white.rgb())), 8) << face.name().toStdString();

    // By keyboard: F4 opens it on its placeholder, each Down highlights the
    // next row from the first.
    ASSERT_EQ(list->currentIndex(), -1);
    f->activateWindow();
    QApplication::setActiveWindow(f);
    list->setFocus(Qt::TabFocusReason);
    harness::press_key(Qt::Key_F4);
    ASSERT_TRUE(list->view()->isVisible());
    for (int row = 0; row < list->count(); ++row) {
        harness::press_key(Qt::Key_Down);
        ASSERT_EQ(list->view()->currentIndex().row(), row);
        EXPECT_EQ(unreadable_row(list), "") << "by keyboard";
    }
    // Under the pointer: the row the mouse is over.
    for (int row = list->count() - 1; row >= 0; --row) {
        QTest::mouseMove(list->view()->viewport(), list->view()->visualRect(list->model()->index(row, 0)).center());
        ASSERT_EQ(list->view()->currentIndex().row(), row);
        EXPECT_EQ(unreadable_row(list), "") << "under the pointer";
    }
    // Enter takes the row that was read.
    harness::press_key(Qt::Key_Return);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cascade, WhiteLists,
                         ::testing::Values(WhiteListCase{"TransmissionAfterActive", {{1, "主动方式"}}, 2},
                                           WhiteListCase{"TransmissionAfterPassive", {{1, "被动方式"}}, 2},
                                           WhiteListCase{"AddressMethod", {{1, "主动方式"}, {2, "透明传输"}}, 3},
                                           WhiteListCase{
                                               "AddressType", {{1, "主动方式"}, {2, "透明传输"}, {3, "方式2"}}, 4}),
                         harness::row_name);

// The white boxes of the address rules keep their context menus' highlight.
TEST_F(Tq52eSettingsTest, TheWhiteRuleBoxesMenusHighlightTheirItems)
{
    open_window(Task::OtherParams);
    pick(f->Combo1, QStringLiteral("主动方式"));
    pick(f->Combo2, QStringLiteral("透明传输"));
    pick(f->Combo3, QStringLiteral("方式2"));
    pick(f->Combo4, QStringLiteral("ASCII"));
    for (QLineEdit* box :
         {static_cast<QLineEdit*>(f->Text5), static_cast<QLineEdit*>(f->Text6), static_cast<QLineEdit*>(f->Text7)}) {
        ASSERT_TRUE(box->isEnabled());
        ASSERT_FALSE(box->text().isEmpty());
        const harness::InkOnGround item = harness::highlighted_menu_item(box);
        EXPECT_GE(item.ratio, platform::readable_contrast) << box->objectName().toStdString();
        EXPECT_NE(item.ground, box->palette().color(QPalette::Base)) << box->objectName().toStdString();
    }
}
