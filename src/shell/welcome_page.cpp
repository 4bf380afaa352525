/*
 * Builds the welcome page from a WelcomeLayout: a picture, one focusable ModelLabel per model,
 * three contact labels, and a background painted as 80 coloured bands with optional lines.
 * Activating a label, by click or key, opens its model's dialog modally. ModelLabel adds keyboard
 * activation, a focus frame and a tooltip on hover to the action label.
 */
#include "welcome_page.h"
#include "main_window.h"
#include "windows.h"
#include "platform/controls.h"
#include "platform/text.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace shell {

ModelLabel::ModelLabel(const QString& text, const QString& tip, const QFont& font, QWidget* parent)
    : platform::ActionLabel(text, Gesture::Click, parent), tip_(tip)
{
    // Mouse tracking lets mouseMoveEvent run with no button held, so the tooltip and the cursor
    // are set on hover.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
}

void ModelLabel::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag counts as no modifier, so the keypad's Enter also activates; Shift+Space or
    // Ctrl+Enter goes on to the base label.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->accept();
        activate();
        return;
    }
    platform::ActionLabel::keyPressEvent(event);
}

void ModelLabel::paintEvent(QPaintEvent* event)
{
    platform::ActionLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void ModelLabel::mouseMoveEvent(QMouseEvent* event)
{
    setToolTip(tip_);
    setCursor(Qt::PointingHandCursor);
    platform::ActionLabel::mouseMoveEvent(event);
}

namespace {

// The object name of each of the page's model labels.
QString object_name(ModelLabel* WelcomePage::*label)
{
    const std::pair<ModelLabel * WelcomePage::*, const char*> names[] = {
        {&WelcomePage::Label1, "Label1"},
        {&WelcomePage::Label2, "Label2"},
        {&WelcomePage::Label4, "Label4"},
        {&WelcomePage::Label6, "Label6"},
    };
    for (const auto& [member, name] : names)
        if (member == label)
            return QLatin1String(name);
    return {};
}

} // namespace

WelcomePage::WelcomePage(WelcomeLayout layout) : platform::Form(QStringLiteral("Form3")), lines_(layout.lines)
{
    setWindowTitle(QStringLiteral("澜启星拓"));
    setControlBox(false);

    auto* picture = platform::place(new QLabel(this), layout.picture, QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setText(QStringLiteral("TQ"));
    picture->setFont(platform::font(QStringLiteral("Arial"), 48, true, true));
    picture->setStyleSheet(QStringLiteral("color: #103070; border: 2px solid #103070; border-radius: 12px;"));

    const QFont font = platform::font(layout.font_family, 24, true, true, layout.underlined);
    for (const ModelEntry& m : layout.models) {
        auto* l = platform::place(new ModelLabel(m.text, m.tip, font, this), m.place, object_name(m.label));
        // Stores the label in the page member that the entry names, so the labels of models the
        // edition lacks stay nullptr.
        this->*m.label = l;
        connect(l, &ModelLabel::activated, this, [dialog = m.dialog] { show_modal(dialog); });
    }

    const QString contact[] = {QStringLiteral("测试工具开发组"), QStringLiteral("电话：000-00000000"),
                               QStringLiteral("网址：www.example.com")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(contact[i], this);
        l->setFont(platform::font(QStringLiteral("宋体"), 12));
        l->setAttribute(Qt::WA_TranslucentBackground);
        // The contact labels sit at x 6600 twips, 360 twips apart: Label7 at 6720, Label8 at 7080
        // and Label9 at 7440.
        platform::place(l, {6600, 6720 + 360 * i}, QStringLiteral("Label%1").arg(7 + i));
    }

    // The port is still closed: DTR rises when a dialog first opens it.
    mainWin()->MSComm1.setDTREnable(true);
}

QColor WelcomePage::band_colour(int i)
{
    // The value falls by 2 per band from 250, and blue is twice it, clamped: band 0 gives
    // (250,250,255) because 500 is clamped to 255, and band 79 gives (92,92,184).
    const int a = 250 - 2 * i;
    return QColor(qBound(0, a, 255), qBound(0, a, 255), qBound(0, 2 * a, 255));
}

// One 80th of the height plus one, rounded half to even, so the 80 bands reach past the full
// height: 400 pixels give 6 and 480 give 7.
int WelcomePage::band_height(int inner_height) { return int(platform::roundHalfEven(inner_height / 80.0 + 1)); }

void WelcomePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = band_height(height());
    for (int i = 0; i < 80; ++i)
        p.fillRect(QRect(0, i * h, width(), h), band_colour(i));
    p.setPen(Qt::black);
    // Line coordinates are in twips and are converted through platform::twips before drawing.
    for (const QLine& l : lines_)
        p.drawLine(platform::twips(l.x1()), platform::twips(l.y1()), platform::twips(l.x2()), platform::twips(l.y2()));
}

} // namespace shell
