#pragma once
// The work-mode dialog of the power-saving modules, opened from the welcome
// page, with a simulated TQ52E or TQ31E on the line.
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include <QPointer>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <string>
#include <vector>

class PreambleTest : public harness::ProgramTest {
protected:
    using PreambleModeDialog = preamble_connect::PreambleModeDialog;

    // Opens Form14 through the welcome page's label and runs body while it is
    // up (the dialog is modal); closes it afterwards if the body left it open.
    void with_dialog(const std::function<void(PreambleModeDialog&)>& body);
    // A TQ52E on the line that reports this state; a module in GPRS mode that
    // is not logged on gets Cancel to the question it brings (after the
    // notice of 连接).
    modsim::PreambleModule& plug_module(quint8 net_mode, quint8 logged_on, quint8 link_mode, quint8 gprs_option = 0);
    // Scripts the notice of 连接 and Cancel to the not-logged-on question.
    void decline_identity_question();
    // 连接 and the whole handshake up to the end of the mode queries.
    void connect_and_finish(PreambleModeDialog& d);

    // A frame as text, sync_preamble shown as "SYNC": "SYNC FE 03".
    static std::string hex(const QByteArray& bytes);
    static QByteArray sync(const char* tail_hex);
    // The frames written from the time 'from' on, with times relative to it.
    std::vector<std::pair<qint64, std::string>> writes_since(qint64 from) const;
    const harness::Box& last_box() const { return dialogs.boxes().back(); }

    QPointer<PreambleModeDialog> dialog;
};
