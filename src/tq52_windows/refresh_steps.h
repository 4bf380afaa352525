#pragma once
// The queries of the two TQ52 windows' parameter refresh, one per timer tick
// by param_step. The reply handlers redirect the sequence after some answers.
#include <QByteArray>
#include <vector>

namespace tq52 {

struct RefreshStep {
    qint16 step;
    QByteArray frame;
    qint16 next;
};

// The query of a step: the window's own steps, then the reads that both
// windows ask in the same steps (work mode at 6, passive-mode address at 2,
// transmission at 7, transparent method at 8, address rules at 9, then step
// 10); nullptr for a step without a query.
const RefreshStep* refresh_step(const std::vector<RefreshStep>& own, qint16 step);

} // namespace tq52
