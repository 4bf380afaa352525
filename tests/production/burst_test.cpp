// Bytes that arrive in one burst with the answer that hands the port to
// another handler are read by that handler at once, not when a later byte
// comes.
#include "production_fixture.h"
#include "texts.h"
#include "shell/shared.h"
#include "tq52/tq52_comm_window.h"

using namespace production;

TEST_F(ProductionTest, DataBehindTheVersionAnswerShowInTheCommunicationWindow)
{
    start_module();
    const QString data_frame = QStringLiteral("D70112340003414243");
    command(QStringLiteral("follow D7EC ") + data_frame);
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    script_answer(works);
    ASSERT_TRUE(wait_until([&] {
        auto* f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
        return driver.finished() && f8 && f8->area(1)->toPlainText() == QStringLiteral("41:42:43:");
    })) << driver.waiting_for().toStdString();
    EXPECT_EQ(shell::shared.receive_mode, 5);
    // Both went out in one write.
    EXPECT_TRUE(module_sent(QStringLiteral("D7EC") + QString::fromLatin1(QByteArray("TQ52-V1I001").toHex().toUpper()) +
                            data_frame));
}
