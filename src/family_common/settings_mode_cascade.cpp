// The cascade of the work-mode lists: each list is usable only after the
// choice before it that needs it, and going back on a choice undoes the
// choices after it.
#include "settings_window_controls.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"

namespace family_common {

namespace {

const QString grey = QStringLiteral("background-color: rgb(224, 224, 224);");

// Both windows list the ASCII address type first, the only one that takes up
// to four characters; every other type takes up to two bytes.
constexpr int ascii_type = 0;

// A box's sheet names the box's class: set without a selector it would reach
// the box's context menu too, whose highlighted item it would hide. A list's
// sheet reaches its rows even so, and names the highlight's colours itself.
QString sheet_for(QWidget* w, const QString& style)
{
    if (style.isEmpty() || !qobject_cast<QLineEdit*>(w))
        return style;
    return QStringLiteral("QLineEdit { %1 }").arg(style);
}

} // namespace

void SettingsControls::connect_mode_cascade(QObject* window)
{
    QObject::connect(Combo2, &QComboBox::activated, window, [this] { on_combo2(); });
    QObject::connect(Combo3, &QComboBox::activated, window, [this] { on_combo3(); });
    QObject::connect(Combo4, &QComboBox::activated, window, [this] { on_combo4(); });
    QObject::connect(VScroll3, &widgets::Spin::numberChanged, window,
                     [this](int n) { Text5->setText(QString::number(n)); });
    QObject::connect(VScroll4, &widgets::Spin::numberChanged, window, [this](int n) { show_length(n); });
    QObject::connect(VScroll5, &widgets::Spin::numberChanged, window,
                     [this](int n) { Text7->setText(QString::number(n)); });
}

void SettingsControls::enable(QWidget* w, bool on)
{
    w->setEnabled(on);
    if (QLabel* c = captions_.value(w))
        c->setEnabled(on);
}

void SettingsControls::set_usable(QWidget* w, bool on)
{
    enable(w, on);
    if (!qobject_cast<widgets::Spin*>(w))
        w->setStyleSheet(sheet_for(w, on ? usable_style() : grey));
}

void SettingsControls::set_cascade_usable(std::initializer_list<QWidget*> controls, bool on)
{
    for (QWidget* w : controls)
        set_usable(w, on);
}

void SettingsControls::disable_mode_cascade()
{
    set_cascade_usable({Combo2, Combo3, Combo4, Text5, Text6, Text7, VScroll3, VScroll4, VScroll5}, false);
}

void SettingsControls::clear_rule_boxes()
{
    Text5->clear();
    Text6->clear();
    Text7->clear();
}

void SettingsControls::on_combo2()
{
    if (list_text(Combo2) == QStringLiteral("透明传输")) {
        set_usable(Combo3, true);
        return;
    }
    set_cascade_usable({Combo3, Combo4, Text5, Text6, Text7, VScroll3, VScroll4, VScroll5}, false);
    clear_rule_boxes();
    Combo4->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
}

void SettingsControls::on_combo3()
{
    const bool method2 = list_text(Combo3) == QStringLiteral("方式2");
    set_cascade_usable({Combo4, Text5, Text6, Text7, VScroll3, VScroll4, VScroll5}, method2);
    if (!method2) {
        clear_rule_boxes();
        Combo4->setCurrentIndex(-1);
    }
}

void SettingsControls::on_combo4()
{
    Text5->setText(QString::number(VScroll3->number()));
    Text6->setText(QString::number(VScroll4->number()));
    Text7->setText(QString::number(VScroll5->number()));
    // A length beyond the new range comes back to its top.
    VScroll4->setNumberRange(1, Combo4->currentIndex() == ascii_type ? 4 : 2);
}

void SettingsControls::show_length(int length)
{
    if (list_text(Combo4) == QStringLiteral("无")) {
        platform::msgBox(QStringLiteral("您必须选择地址的类型才可以选择地址的长度"), platform::Buttons::Ok,
                         platform::Icon::None, QStringLiteral("错误提示"));
        return;
    }
    Text6->setText(QString::number(length));
}

void SettingsControls::toggle_second_pair()
{
    QLabel* first = Label1[identity_label];
    QLabel* second = Label1[second_pair_label];
    const bool show = second->isHidden();
    first->resize(platform::twips(show ? 975 : 2055), first->height());
    second->setVisible(show);
}

} // namespace family_common
