// Windows unloaded while boxes or modal windows are open: hidden at once,
// deleted only once the outermost has returned; boxes and modal windows
// belong to the owner window.
#include "harness/scripted_dialogs.h"
#include "harness/virtual_clock.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/nested_loops.h"
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

using harness::settle;
using platform::Answer;

// Installs the virtual clock, the scripted dialogs and the owner window as the platform's globals
// for the length of each test.
class NestedLoops : public ::testing::Test {
protected:
    NestedLoops()
    {
        platform::setClock(&clock);
        platform::setDialogs(&dialogs);
        platform::setDialogOwner(&owner);
    }
    // Settles before the globals are cleared, so deletions a test left pending still run while the
    // clock, dialogs and owner are installed.
    ~NestedLoops() override
    {
        settle();
        platform::setDialogOwner(nullptr);
        platform::setDialogs(nullptr);
        platform::setClock(nullptr);
    }
    // A box whose script runs fn while the box is open.
    void box_over(const std::function<void()>& fn)
    {
        // The script runs inside the open box, so a nested call adds a loop level; answering Ok
        // then lets msgBox return.
        dialogs.answer_next([fn](const harness::Box&) {
            fn();
            return Answer::Ok;
        });
        platform::msgBox(QStringLiteral("提示"));
    }

    // Declared before dialogs, which is built from it; members are constructed in this order.
    harness::VirtualClock clock;
    harness::ScriptedDialogs dialogs{clock};
    QMainWindow owner;
};

TEST_F(NestedLoops, WindowUnloadedUnderNestedBoxesGoesOnceTheOutermostReturns)
{
    QPointer<platform::Form> w = new platform::Form(QStringLiteral("Probe"));
    w->show();
    box_over([&] {
        box_over([&] {
            EXPECT_EQ(platform::nestedLoopDepth(), 2);
            w->unload();
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(platform::findForm(QStringLiteral("Probe")), nullptr);
        });
        // Pending events are handled here under the outer box, which still holds a loop, so the
        // form must outlive them.
        settle();
        EXPECT_FALSE(w.isNull()) << "deleted under the outer box";
    });
    EXPECT_EQ(platform::nestedLoopDepth(), 0);
    // Both boxes have returned, but the deletion still waits for the event loop.
    EXPECT_FALSE(w.isNull()) << "deleted before the event loop";
    settle();
    EXPECT_TRUE(w.isNull());
}

TEST_F(NestedLoops, WorkspaceWindowUnloadedUnderABoxGoesWithItsFrame)
{
    auto* area = new QMdiArea(&owner);
    QPointer<platform::Form> w = new platform::Form(QStringLiteral("Probe"));
    QPointer<QMdiSubWindow> frame = area->addSubWindow(w);
    frame->show();
    box_over([&] {
        w->unload();
        EXPECT_FALSE(frame->isVisible());
    });
    // The frame outlives the box too; settling deletes it together with the form and empties the
    // area's list.
    EXPECT_FALSE(frame.isNull());
    settle();
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(NestedLoops, WindowUnloadedWithoutABoxGoesFromTheEventLoop)
{
    QPointer<platform::Form> w = new platform::Form(QStringLiteral("Probe"));
    w->show();
    w->close();
    // Even with no box open, closing defers the deletion to the event loop.
    EXPECT_FALSE(w.isNull());
    settle();
    EXPECT_TRUE(w.isNull());
}

TEST_F(NestedLoops, ModalWindowBecomesAWindowOfTheOwner)
{
    QPointer<platform::Form> w = new platform::Form(QStringLiteral("Probe"));
    w->makeFixedDialog(1500, 1500);
    dialogs.on_modal(QStringLiteral("Probe"), [&](platform::Form* f) {
        // Inside the modal loop the form has been reparented to the dialog owner, yet it stays a
        // top-level dialog window.
        EXPECT_EQ(f->parentWidget(), &owner);
        EXPECT_TRUE(f->isWindow());
        EXPECT_TRUE(f->windowFlags().testFlag(Qt::Dialog));
        // Unloading ends the modal loop so showModal returns; the settle after it deletes the
        // form.
        f->unload();
    });
    platform::showModal(w);
    settle();
    EXPECT_TRUE(w.isNull());
}
