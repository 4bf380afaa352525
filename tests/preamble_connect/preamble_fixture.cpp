/*
 * Drives Form14 for the tests: opens it modally from the welcome page, plugs a simulated TQ52E,
 * scripts the message-box answers in the order they appear, and renders written frames as hex text
 * with times relative to a given moment.
 */
#include "preamble_fixture.h"
#include "protocol/frames.h"
#include "shell/welcome_page.h"
#include <QTest>

void PreambleTest::with_dialog(const std::function<void(PreambleModeDialog&)>& body)
{
    if (!main())
        start_to_welcome();
    // The handler goes in before the click because the dialog is modal: the body runs inside its
    // event loop.
    dialogs.on_modal(QStringLiteral("Form14"), [this, body](platform::Form* f) {
        dialog = qobject_cast<PreambleModeDialog*>(f);
        ASSERT_NE(dialog, nullptr);
        body(*dialog);
        // dialog is a QPointer, so it reads null if the body destroyed the form.
        if (dialog && !dialog->isUnloaded())
            dialog->unload();
    });
    QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->Label6, Qt::LeftButton);
    harness::settle();
}

modsim::PreambleModule& PreambleTest::plug_module(quint8 net_mode, quint8 logged_on, quint8 link_mode,
                                                  quint8 gprs_option)
{
    auto& module = line.plug<modsim::Tq52e>();
    module.net_mode = net_mode;
    module.logged_on = logged_on;
    module.link_mode = link_mode;
    module.gprs_option = gprs_option;
    if (net_mode == 1 && logged_on != 1)
        decline_identity_question();
    return module;
}

void PreambleTest::decline_identity_question()
{
    // Scripted answers are used in order: the notice of 连接 first, then the identity question.
    dialogs.answer_next(platform::Answer::Ok);
    dialogs.answer_next(platform::Answer::Cancel);
}

void PreambleTest::connect_and_finish(PreambleModeDialog& d)
{
    click(d.Command1[0]);
    advance(6000);
}

std::string PreambleTest::hex(const QByteArray& bytes)
{
    const QByteArray& s = protocol::sync_preamble();
    // sync("FE03") gives "SYNC FE 03".
    if (bytes.startsWith(s))
        return (QByteArray("SYNC ") + bytes.mid(s.size()).toHex(' ').toUpper()).toStdString();
    return bytes.toHex(' ').toUpper().toStdString();
}

QByteArray PreambleTest::sync(const char* tail_hex)
{
    return protocol::sync_preamble() + QByteArray::fromHex(tail_hex);
}

std::vector<std::pair<qint64, std::string>> PreambleTest::writes_since(qint64 from) const
{
    std::vector<std::pair<qint64, std::string>> out;
    for (const harness::Frame& f : line.writes())
        if (f.time >= from)
            out.emplace_back(f.time - from, hex(f.bytes));
    return out;
}
