// Labels that act on a click or a double click offer the same act to
// assistive tools as their press action.
#include "harness/program.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"
#include "tq52/tq52_settings_window.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>

using harness::ProgramTest;

namespace {
// Presses the label through its accessible interface; false when it offers
// no press action.
bool press(QWidget* label)
{
    // The accessible interface is used without a null check; only its action interface may be
    // missing, and then the label counts as offering no press.
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(label)->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    harness::settle();
    return true;
}
} // namespace

class LabelActions : public ProgramTest {};

TEST_F(LabelActions, ModelLabelsOpenTheirDialogs)
{
    start_to_welcome();
    auto* page = form<shell::WelcomePage>(QStringLiteral("Form3"));
    const std::pair<QWidget*, const char*> labels[] = {
        {page->Label6, "Form14"}, {page->Label1, "Form5"}, {page->Label2, "Form4"}, {page->Label4, "Form13"}};
    for (auto [label, dialog] : labels) {
        // The handler is registered before the press because the dialog opens modally during it;
        // unloading it lets the loop go on to the next label.
        dialogs.on_modal(QLatin1String(dialog), [](platform::Form* f) { f->unload(); });
        EXPECT_TRUE(press(label)) << dialog;
        // Checked before back(), which must not be called on an empty list.
        ASSERT_FALSE(dialogs.modals_shown.empty());
        EXPECT_EQ(dialogs.modals_shown.back(), QLatin1String(dialog));
    }
}

TEST_F(LabelActions, IdentityAddressLabelsShowTheirSecondHalf)
{
    start();
    shell::shared.want_other_params = true;
    auto* settings =
        static_cast<tq52::Tq52SettingsWindow*>(shell::show_child(QStringLiteral("Form1"), 0, 0, 8280, 11820));
    shell::shared.receive_mode = 5;
    auto* comm = static_cast<tq52::Tq52CommWindow*>(shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820));
    // In each window, pressing label 0 toggles label 27: hidden, then shown, then hidden again.
    for (auto [first, second] :
         {std::pair{settings->Label1[0], settings->Label1[27]}, std::pair{comm->Label1[0], comm->Label1[27]}}) {
        ASSERT_TRUE(second->isHidden());
        EXPECT_TRUE(press(first)) << first->window()->objectName().toStdString();
        EXPECT_FALSE(second->isHidden());
        // The return value is not checked, since the first press already showed that the action
        // exists.
        press(first);
        EXPECT_TRUE(second->isHidden());
    }
    // Value labels that do nothing offer nothing.
    EXPECT_FALSE(press(settings->Label1[1]));
    EXPECT_FALSE(press(comm->Label1[1]));
}

TEST_F(LabelActions, SourceAreaCaptionEmptiesTheSourceArea)
{
    start();
    shell::shared.receive_mode = 5;
    auto* comm = static_cast<tq52::Tq52CommWindow*>(shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820));
    // The area is given text first, so that an empty area afterwards shows the caption's press
    // acted.
    comm->area(0)->setPlainText(QStringLiteral("log"));
    // Caption 0 offers no press action; only caption 5 empties area 0.
    EXPECT_FALSE(press(comm->Label2[0]));
    EXPECT_TRUE(press(comm->Label2[5]));
    EXPECT_TRUE(comm->area(0)->toPlainText().isEmpty());
}
