#pragma once
// The replies that the TQ52E communication window's read-back asks for, read
// on the preamble engine: each fills its label of the parameter panel and
// stores the step of the next query in param_step.
#include "protocol/preamble_engine.h"

namespace tq52e {

protocol::preamble::PreambleTable settings_reply_table();

} // namespace tq52e
