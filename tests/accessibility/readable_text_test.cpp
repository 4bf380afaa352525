// Text the user must read stays readable where windows colour it or the
// system draws it: the row an open list highlights, selected text in a box,
// and the boxes that only show a value.
#include "every_window.h"
#include "harness/contrast.h"
#include "harness/keys.h"
#include "harness/program.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/readable_colours.h"
#include "widgets/display_box.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using harness::ProgramTest;

class ReadableText : public ProgramTest {
protected:
    static bool usable(QWidget* w, QWidget* window) { return w->isVisibleTo(window) && w->isEnabled(); }
    static QString where(const QString& window, QWidget* w)
    {
        return window + QLatin1Char('.') + w->objectName() + QLatin1Char(' ') + w->accessibleName();
    }
    static QString measured(const harness::InkOnGround& r)
    {
        return QStringLiteral("%1 on %2, %3:1").arg(r.ink.name(), r.ground.name()).arg(r.ratio, 0, 'f', 2);
    }
};

// Opened and moved by keyboard, every list of every window highlights its
// row with its text readable on the highlight.
TEST_F(ReadableText, EveryListHighlightsItsRowReadably)
{
    start_to_welcome();
    QStringList faults;
    int lists = 0;
    accessibility::for_every_window([&](const QString& name, platform::Form* f) {
        for (QComboBox* list : f->findChildren<QComboBox*>()) {
            if (!usable(list, f) || list->count() < 2)
                continue;
            ++lists;
            list->setFocus(Qt::TabFocusReason);
            list->showPopup();
            harness::press_key(Qt::Key_Down);
            const harness::InkOnGround row = harness::highlighted_row(list);
            const QColor plain = list->view()->palette().color(QPalette::Base);
            if (row.ratio < platform::readable_contrast || row.ground == plain)
                faults << where(name, list) + QStringLiteral(": ") + measured(row);
            list->hidePopup();
            harness::settle();
        }
    });
    EXPECT_GE(lists, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The part of a box's rendering drawn in the highlight (the selection),
// within a few levels of its colour.
QRect highlighted_area(const QImage& image, const QColor& highlight)
{
    auto near = [&](const QColor& c) {
        return qAbs(c.red() - highlight.red()) + qAbs(c.green() - highlight.green()) +
                   qAbs(c.blue() - highlight.blue()) <=
               6;
    };
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(QColor(image.pixel(x, y))))
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

// Every one-line box of every window shows its selected text readable on the
// highlight (an empty box is given a text first).
TEST_F(ReadableText, EveryBoxShowsItsSelectionReadably)
{
    start_to_welcome();
    QStringList faults;
    int boxes = 0;
    accessibility::for_every_window([&](const QString& name, platform::Form* f) {
        for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
            if (!usable(box, f))
                continue;
            ++boxes;
            if (box->text().isEmpty())
                box->setText(QStringLiteral("12:34:"));
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            const QImage image = box->grab().toImage();
            const QRect area = highlighted_area(image, box->palette().color(QPalette::Active, QPalette::Highlight));
            const harness::InkOnGround r =
                area.isEmpty() ? harness::InkOnGround{} : harness::ink_on_ground(image, area);
            if (r.ratio < platform::readable_contrast)
                faults << where(name, box) + QStringLiteral(": ") +
                              (area.isEmpty() ? QStringLiteral("no selection drawn") : measured(r));
            box->deselect();
        }
    });
    EXPECT_GE(boxes, 30);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every box's context menu highlights its items as any menu does: a style
// sheet of the box must not reach it (the address calculator's result box
// too; boxes hidden in the layout loaded as well; an empty box is given a
// text first, so that its menu has usable items).
TEST_F(ReadableText, EveryBoxsContextMenuHighlightsItsItems)
{
    start_to_welcome();
    QStringList faults;
    int boxes = 0;
    auto check = [&](const QString& name, QWidget* window) {
        const auto all = window->findChildren<QWidget*>();
        for (QWidget* box : all) {
            auto* line = qobject_cast<QLineEdit*>(box);
            auto* text = qobject_cast<QPlainTextEdit*>(box);
            if (!(line || text) || !box->isEnabled())
                continue;
            ++boxes;
            if (line && line->text().isEmpty())
                line->setText(QStringLiteral("12:34:"));
            if (text && text->document()->isEmpty())
                text->setPlainText(QStringLiteral("12:34:"));
            const harness::InkOnGround item = harness::highlighted_menu_item(box);
            const QColor plain = QApplication::palette().color(QPalette::Window);
            if (item.ratio < platform::readable_contrast || qAbs(qGray(item.ground.rgb()) - qGray(plain.rgb())) < 32)
                faults << where(name, box) + QStringLiteral(": ") + measured(item);
        }
    };
    accessibility::for_every_window(check);
    main()->calc_address->trigger();
    platform::Form* calculator = platform::findForm(QStringLiteral("Form9"));
    ASSERT_NE(calculator, nullptr);
    check(QStringLiteral("Form9"), calculator);
    EXPECT_GE(boxes, 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The passive-mode address of both settings windows (and the terminal's
// sender number, tests/tq31e_terminal): closed to typing and out of the Tab
// order, its value readable while its frame is usable, grey as the frame
// once the frame is disabled.
TEST_F(ReadableText, ThePassiveAddressBoxesReadWhileTheirFrameIsUsable)
{
    start_to_welcome();
    accessibility::for_each_window(
        {QStringLiteral("Form1"), QStringLiteral("Form15")}, [&](const QString& window, platform::Form* f) {
            const std::string name = window.toStdString();
            auto* box = f->findChild<widgets::DisplayBox*>(QStringLiteral("Text9"));
            auto* frame = f->findChild<QGroupBox*>(QStringLiteral("Frame7"));
            auto* mode = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
            ASSERT_TRUE(box && frame && mode) << name;
            EXPECT_TRUE(box->isReadOnly()) << name;
            EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << name;

            harness::ProgramTest::pick(mode, QStringLiteral("被动方式"));
            ASSERT_TRUE(frame->isEnabled()) << name;
            ASSERT_FALSE(box->text().isEmpty()) << name;
            const harness::InkOnGround usable = harness::ink_on_ground(box);
            EXPECT_GE(usable.ratio, platform::readable_contrast) << name << ": " << measured(usable).toStdString();

            harness::ProgramTest::pick(mode, QStringLiteral("主动方式"));
            ASSERT_FALSE(frame->isEnabled()) << name;
            const harness::InkOnGround disabled = harness::ink_on_ground(box);
            EXPECT_LT(disabled.ratio, 3) << name << ": " << measured(disabled).toStdString();
        });
}
