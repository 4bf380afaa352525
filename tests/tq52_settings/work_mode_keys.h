#pragma once
// Form1's work-mode write made by keyboard alone: Tab to a list, open it,
// the arrows to an item, Enter to take it; Tab to 确定 and Enter.
#include "harness/keys.h"
#include "tq52/tq52_settings_window.h"
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace work_mode_keys {

// Tabs to the list, which reads "无", opens it with the opening key, presses
// Down as often as the item's place in the list says (once for the first)
// and takes the item with Enter.
inline void choose(QComboBox* list, Qt::Key opener, Qt::KeyboardModifiers modifiers, const QString& item)
{
    ASSERT_TRUE(harness::tab_to(list)) << list->objectName().toStdString();
    ASSERT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    const int place = list->findText(item);
    ASSERT_GE(place, 0) << item.toStdString();
    harness::press_key(opener, modifiers);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << list->objectName().toStdString() << " did not open";
    for (int i = 0; i <= place; ++i)
        harness::press_key(Qt::Key_Down);
    harness::press_key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << list->objectName().toStdString() << " stayed open";
}

// "主动方式" with Alt+Down, "格式传输" with F4, then 确定: the write goes out
// as D7 F8 01 80 and D7 F9 01 80.
inline void write_active_format(tq52::Tq52SettingsWindow* f)
{
    using W = tq52::Tq52SettingsWindow;
    choose(f->Combo1, Qt::Key_Down, Qt::AltModifier, QStringLiteral("主动方式"));
    ASSERT_EQ(W::list_text(f->Combo1), QStringLiteral("主动方式"));
    choose(f->Combo2, Qt::Key_F4, Qt::NoModifier, QStringLiteral("格式传输"));
    ASSERT_EQ(W::list_text(f->Combo2), QStringLiteral("格式传输"));
    ASSERT_TRUE(harness::tab_to(f->Command1[10]));
    harness::press_key(Qt::Key_Return);
}

} // namespace work_mode_keys
