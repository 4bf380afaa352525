// Windows shown on their own are dialogs to assistive tools; the windows in
// the main window's workspace are not. A box's icon is an image.
#include "harness/program.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>

using harness::ProgramTest;

class DialogRoles : public ProgramTest {};

TEST_F(DialogRoles, SeparateWindowsAreDialogs)
{
    start_to_welcome();
    // Each window in the loop opens with this notice already in the shared values.
    shell::shared.restart_notice = QStringLiteral("您设置了SMS模式，模块已经重新启动，需要等待一点时间");
    for (const char* name : {"Form4", "Form5", "Form13", "Form14", "Form19", "Form10", "Form11", "Dialog"}) {
        QAccessible::Role role = QAccessible::NoRole;
        QString accessible_name;
        // The handler is registered before show_modal and reads the role and name while the window
        // is shown. If it never runs, role stays NoRole and the check below fails.
        dialogs.on_modal(QLatin1String(name), [&](platform::Form* f) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f);
            role = iface->role();
            accessible_name = iface->text(QAccessible::Name);
            f->unload();
        });
        shell::show_modal(QLatin1String(name));
        EXPECT_EQ(role, QAccessible::Dialog) << name;
        EXPECT_FALSE(accessible_name.isEmpty()) << name;
    }
    // Form3, the welcome page in the main window's workspace, must not be a dialog, and its name
    // is its window title.
    platform::Form* page = form(QStringLiteral("Form3"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(QAccessible::queryAccessibleInterface(page)->role(), QAccessible::Dialog);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Name), page->windowTitle());
}

TEST_F(DialogRoles, ABoxIconIsAnImageAndItsTextATextLabel)
{
    start();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("系统提示"), QStringLiteral("串口不存在"), QMessageBox::Ok);
    // The box shows its icon and its text as separate labels. Only the icon's label carries a
    // pixmap, so that is how the loop tells them apart.
    const auto labels = box.findChildren<QLabel*>();
    int icons = 0;
    for (QLabel* label : labels) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(iface, nullptr);
        if (label->pixmap().isNull()) {
            EXPECT_EQ(iface->role(), QAccessible::StaticText) << label->objectName().toStdString();
            continue;
        }
        ++icons;
        EXPECT_EQ(iface->role(), QAccessible::Graphic);
        QAccessibleImageInterface* image = iface->imageInterface();
        ASSERT_NE(image, nullptr);
        // A Graphic role alone is not enough: the image must also report a real size.
        EXPECT_FALSE(image->imageSize().isEmpty());
    }
    // A Warning box has exactly one icon.
    EXPECT_EQ(icons, 1);
    // The program's own labels are text.
    QLabel text(QStringLiteral("串口："));
    // A text-only label has no image interface at all.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&text)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&text)->imageInterface(), nullptr);
}
