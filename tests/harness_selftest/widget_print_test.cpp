// A control in a failure message reads as its window and object name, however
// the comparison holds it: as QWidget*, const or not, as its own class, in a
// list; a null one as "nothing". gtest would otherwise print addresses.
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

TEST(WidgetPrint, AControlPrintsAsItsWindowAndName)
{
    QWidget window;
    window.setObjectName(QStringLiteral("Form14"));
    auto* button = new QPushButton(&window);
    button->setObjectName(QStringLiteral("Command1(1)"));
    QWidget* const as_widget = button;
    const QWidget* const as_const_widget = button;
    QWidget* const none = nullptr;
    EXPECT_EQ(testing::PrintToString(as_widget), "Form14.Command1(1)");
    EXPECT_EQ(testing::PrintToString(as_const_widget), "Form14.Command1(1)");
    EXPECT_EQ(testing::PrintToString(button), "Form14.Command1(1)");
    EXPECT_EQ(testing::PrintToString(none), "nothing");
    EXPECT_EQ(testing::PrintToString(std::vector<QWidget*>{as_widget, none}), "{ Form14.Command1(1), nothing }");
}
