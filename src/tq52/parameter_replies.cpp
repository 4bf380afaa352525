#include "parameter_replies.h"
#include "family_common/value_texts.h"
#include "shell/shared.h"
#include "protocol/hex_text.h"

namespace tq52 {

using family_common::ParameterView;
using protocol::d7::FieldReader;
using protocol::d7::Outcome;

namespace {

// The heartbeat count hi * 256 + lo (unsigned) in steps of 0.4 s, as a
// decimal number without trailing zeros and "秒": 750 gives "300秒".
QString heartbeat_text(quint8 hi, quint8 lo)
{
    // Tenths of a second, in whole numbers: no rounding error can show.
    const int tenths = (hi * 256 + lo) * 4;
    QString text = QString::number(tenths / 10);
    if (tenths % 10 != 0)
        text += QLatin1Char('.') + QString::number(tenths % 10);
    return text + QStringLiteral("秒");
}

// The hex pairs of payload bytes from..to-1, as hex_colon_text.
QString pairs(const QByteArray& p, int from, int to) { return protocol::to_hex_colon_text(p.mid(from, to - from)); }

using Show = std::function<void(ParameterView&, const QByteArray&)>;
using After = std::function<void(const QByteArray&)>;

// A reply complete in one field: its action writes the loaded window, if any,
// then does what the reply steers.
FieldReader shows(const std::function<ParameterView*()>& view, Show show, After after = {})
{
    return [view, show, after](const QByteArray& p) {
        return Outcome::end([view, show, after, p] {
            if (ParameterView* v = view())
                show(*v, p);
            if (after)
                after(p);
        });
    };
}

bool second_value_set(const QByteArray& p) { return p.at(1) != 0; }

} // namespace

protocol::d7::Tq52Readers parameter_readers(const ParameterReplies& replies)
{
    const auto& view = replies.view;
    const After end_refresh = [end = replies.end_refresh](const QByteArray&) { end(); };
    protocol::d7::Tq52Readers r;
    r.version =
        shows(view, [](ParameterView& v, const QByteArray& p) { v.show_version(family_common::single_byte_text(p)); });
    r.passive_address = shows(
        view, [](ParameterView& v, const QByteArray& p) { v.show_passive_address(pairs(p, 1, 3)); }, end_refresh);
    r.target_address = shows(
        view, [](ParameterView& v, const QByteArray& p) { v.show_target_address(pairs(p, 1, 3)); }, end_refresh);
    r.identity_address = shows(view, [](ParameterView& v, const QByteArray& p) {
        v.show_identity_address(pairs(p, 0, 2));
        v.show_second_address_pair(pairs(p, 2, 4));
    });
    r.address_pair =
        shows(view, [](ParameterView& v, const QByteArray& p) { v.show_identity_address(pairs(p, 1, 3)); });
    r.heartbeat = shows(view, [](ParameterView& v, const QByteArray& p) {
        v.show_heartbeat(heartbeat_text(quint8(p.at(1)), quint8(p.at(2))));
    });
    r.four_bytes = shows(view, [](ParameterView& v, const QByteArray& p) { v.show_baud_rate(pairs(p, 1, 5)); });
    // An active module has a transmission to read next.
    r.work_mode = shows(
        view,
        [](ParameterView& v, const QByteArray& p) {
            v.show_work_mode(second_value_set(p) ? QStringLiteral("主动方式") : QStringLiteral("被动方式"));
        },
        [on_passive = replies.on_passive_mode](const QByteArray& p) {
            if (second_value_set(p))
                shell::shared.param_step = 7;
            else if (on_passive)
                on_passive();
        });
    // Format transmission has no method to read.
    r.transmission = shows(
        view,
        [](ParameterView& v, const QByteArray& p) {
            v.show_transmission(second_value_set(p) ? QStringLiteral("格式传输") : QStringLiteral("透明传输"));
        },
        [end_refresh](const QByteArray& p) {
            if (second_value_set(p))
                end_refresh(p);
        });
    // Method 1 has no address rules to read.
    r.method = shows(
        view,
        [](ParameterView& v, const QByteArray& p) {
            v.show_method(second_value_set(p) ? QStringLiteral("方式1") : QStringLiteral("方式2"));
        },
        [](const QByteArray& p) {
            if (second_value_set(p))
                shell::shared.param_step = 1;
        });
    r.address_rules = shows(view, [word = replies.address_type](ParameterView& v, const QByteArray& p) {
        v.show_address_rules(QString::number(quint8(p.at(1))), QString::number(quint8(p.at(2))),
                             QString::number(quint8(p.at(3))), word(quint8(p.at(4))));
    });
    return r;
}

} // namespace tq52
