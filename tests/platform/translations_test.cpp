// Qt's own texts in Chinese: the program's message boxes, Qt's real boxes
// answered by a timer that finds the open box, read their standard buttons
// as 确定, 取消, 是 and 否 once the program's translations are loaded.
#include "platform/dialogs.h"
#include "platform/translations.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(QtTranslations, MessageBoxButtonsReadInChinese)
{
    QTranslator* translator = platform::loadQtTranslations();
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";

    struct Case {
        platform::Buttons buttons;
        QStringList texts;
        platform::Answer answer; // that of the button the user leaves by: Cancel, No, else OK
    };
    const Case cases[] = {
        {platform::Buttons::Ok, {QStringLiteral("确定")}, platform::Answer::Ok},
        {platform::Buttons::OkCancel, {QStringLiteral("确定"), QStringLiteral("取消")}, platform::Answer::Cancel},
        {platform::Buttons::YesNo, {QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")}, platform::Answer::No},
    };
    platform::QtDialogBackend boxes;
    for (const Case& c : cases) {
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                shown << b->text();
            for (QMessageBox::StandardButton leave : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
                if (QAbstractButton* b = box->button(leave)) {
                    b->click();
                    break;
                }
        });
        const platform::Answer answer =
            boxes.messageBox(QStringLiteral("提示"), QStringLiteral("标题"), c.buttons, platform::Icon::None);
        shown.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(answer, c.answer);
    }

    QCoreApplication::removeTranslator(translator);
    delete translator;
}
