// A control in a failure message reads as its object name and class, however
// the comparison holds it: as QWidget*, const or not, as its own class, in a
// list; a null one as "nullptr". gtest would otherwise print addresses.
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

TEST(WidgetPrint, AControlPrintsAsItsNameAndClass)
{
    QPushButton button;
    button.setObjectName(QStringLiteral("Command1(1)"));
    QWidget* const as_widget = &button;
    const QWidget* const as_const_widget = &button;
    QWidget* const none = nullptr;
    EXPECT_EQ(testing::PrintToString(as_widget), "Command1(1) (QPushButton)");
    EXPECT_EQ(testing::PrintToString(as_const_widget), "Command1(1) (QPushButton)");
    EXPECT_EQ(testing::PrintToString(&button), "Command1(1) (QPushButton)");
    EXPECT_EQ(testing::PrintToString(none), "nullptr");
    EXPECT_EQ(testing::PrintToString(std::vector<QWidget*>{as_widget, none}), "{ Command1(1) (QPushButton), nullptr }");
}
