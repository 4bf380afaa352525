#include "nested_loops.h"
#include <QPointer>
#include <vector>

namespace platform {

namespace {
int depth = 0;
std::vector<QPointer<QObject>>& waiting()
{
    static std::vector<QPointer<QObject>> w;
    return w;
}
} // namespace

NestedLoop::NestedLoop() { ++depth; }

NestedLoop::~NestedLoop()
{
    if (--depth != 0)
        return;
    // Back in the outermost loop: deleted as soon as the code that opened the
    // box or window has returned to it.
    std::vector<QPointer<QObject>> ready;
    ready.swap(waiting());
    for (const QPointer<QObject>& o : ready)
        if (o)
            o->deleteLater();
}

int nestedLoopDepth() { return depth; }

void deleteWhenUnnested(QObject* object)
{
    if (depth == 0)
        object->deleteLater();
    else
        waiting().push_back(object);
}

} // namespace platform
