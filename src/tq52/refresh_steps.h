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

// The step at which the settings window's refresh ends, a tick after the
// baud-rate read that the target-address read leads to, so that the baud
// answer still lands in its label: a module that never answers the
// target-address query cannot keep the refresh going for ever.
constexpr qint16 settings_refresh_done = 11;

// The settings window's own queries in the main program: the identity
// address (sub-code 04), heartbeat, version, target address and baud rate.
const std::vector<RefreshStep>& settings_refresh_steps();

} // namespace tq52
