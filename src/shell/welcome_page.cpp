#include "welcome_page.h"
#include "main_window.h"
#include "windows.h"
#include "platform/controls.h"
#include "platform/text.h"
#include <QMouseEvent>
#include <QPainter>

namespace shell {

ModelLabel::ModelLabel(const QString& text, const QString& tip, QWidget* parent)
    : platform::ActionLabel(text, Gesture::Click, parent), tip_(tip)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(platform::font(QStringLiteral("宋体"), 24, true, true, true));
}

void ModelLabel::mouseMoveEvent(QMouseEvent* event)
{
    setToolTip(tip_);
    setCursor(Qt::PointingHandCursor);
    platform::ActionLabel::mouseMoveEvent(event);
}

WelcomePage::WelcomePage() : platform::Form(QStringLiteral("Form3"))
{
    setWindowTitle(QStringLiteral("澜启星拓"));
    setControlBox(false);

    auto* picture = platform::place(new QLabel(this), {0, 240, 2610, 1935}, QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setText(QStringLiteral("TQ"));
    picture->setFont(platform::font(QStringLiteral("Arial"), 48, true, true));
    picture->setStyleSheet(QStringLiteral("color: #103070; border: 2px solid #103070; border-radius: 12px;"));

    struct Row {
        ModelLabel** label;
        const char* name;
        QString text;
        QString tip;
        int top;
        QString dialog;
    };
    const Row rows[] = {
        {&Label6, "Label6", QStringLiteral("TQ31E/TQ52E系列测试程序"),
         QStringLiteral("单击进入 有省电功能TQ31/TQ52 测试，用户不需要固定IP地址"), 2160, QStringLiteral("Form14")},
        {&Label1, "Label1", QStringLiteral("TQ52系列测试程序"),
         QStringLiteral("单击进入 TQ52 测试，用户不需要固定IP地址"), 2880, QStringLiteral("Form5")},
        {&Label2, "Label2", QStringLiteral("TQ53系列测试程序"), QStringLiteral("单击进入 TQ53 测试，需要固定IP地址"),
         3720, QStringLiteral("Form4")},
        {&Label4, "Label4", QStringLiteral("TQ54系列测试程序"),
         QStringLiteral("单击进入 TQ54 测试，需要有固定域名或动态域名"), 4560, QStringLiteral("Form13")},
    };
    for (const Row& r : rows) {
        auto* l = platform::place(new ModelLabel(r.text, r.tip, this), {3240, r.top}, QLatin1String(r.name));
        const QString dialog = r.dialog;
        connect(l, &ModelLabel::activated, this, [dialog] { show_modal(dialog); });
        *r.label = l;
    }

    const QString contact[] = {QStringLiteral("测试工具开发组"), QStringLiteral("电话：000-00000000"),
                               QStringLiteral("网址：www.example.com")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(contact[i], this);
        l->setFont(platform::font(QStringLiteral("宋体"), 12));
        l->setAttribute(Qt::WA_TranslucentBackground);
        platform::place(l, {6600, 6720 + 360 * i}, QStringLiteral("Label%1").arg(7 + i));
    }

    // The port is still closed: DTR rises when a dialog first opens it.
    mainWin()->MSComm1.setDTREnable(true);
}

QColor WelcomePage::band_colour(int i)
{
    const int a = 250 - 2 * i;
    return QColor(qBound(0, a, 255), qBound(0, a, 255), qBound(0, 2 * a, 255));
}

int WelcomePage::band_height(int inner_height) { return int(platform::roundHalfEven(inner_height / 80.0 + 1)); }

void WelcomePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = band_height(height());
    for (int i = 0; i < 80; ++i)
        p.fillRect(QRect(0, i * h, width(), h), band_colour(i));
}

} // namespace shell
