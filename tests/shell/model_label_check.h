#pragma once
// What a model label of the welcome page does in either edition: it shows its
// text, its tip and the hand once the mouse is over it, and a click opens its
// work-mode dialog (here a stand-in that closes itself, so that the modal show
// returns).
#include "harness/scripted_dialogs.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

inline void expect_model_label_opens_its_dialog(harness::ScriptedDialogs& dialogs, shell::ModelLabel* label,
                                                const char* text, const char* tip, const char* dialog_name)
{
    const QString dialog = QString::fromUtf8(dialog_name);
    shell::register_window(dialog, [dialog] { return new platform::Form(dialog); });
    dialogs.on_modal(dialog, [](platform::Form* f) { f->unload(); });
    EXPECT_EQ(label->text(), QString::fromUtf8(text));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    EXPECT_EQ(label->toolTip(), QString::fromUtf8(tip));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(dialogs.modals_shown.empty());
    EXPECT_EQ(dialogs.modals_shown.back(), dialog);
}
