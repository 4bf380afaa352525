/*
 * Builds a handler's reply table by pairing each code of its reply list with the reader given for
 * it, and runs that table over one receive event. The engine reads the frame start itself (one
 * byte until 1F, then the sync tail, then the code byte) and hands every payload state to
 * ReplyFields. The parse state lives in the ReplyInput, so a handler entered again resumes where
 * it stopped.
 */
#include "preamble_engine.h"
#include "preamble_reader.h"
#include <algorithm>
#include <stdexcept>

namespace protocol::preamble {

PreambleTable preamble_table(std::span<const ReplyCode> replies, std::vector<CodeReader> readers,
                             std::vector<Field> further)
{
    PreambleTable t;
    for (const ReplyCode& r : replies) {
        // Only a reader whose function is set counts as given; the matched reader is erased, so a
        // second reader for the same code is left over and throws below.
        const auto given = std::find_if(readers.begin(), readers.end(),
                                        [&r](const CodeReader& c) { return c.code == r.code && c.read; });
        if (given == readers.end())
            throw std::logic_error("a reply code of the table has no reader");
        t.codes.push_back({r.code, r.state});
        t.fields.push_back({r.state, r.length, std::move(given->read), r.up_to});
        readers.erase(given);
    }
    if (!readers.empty())
        throw std::logic_error("a reader for a code that the table does not hold");
    for (Field& f : further)
        t.fields.push_back(std::move(f));
    return t;
}

PreambleEngine::PreambleEngine(PreambleTable table) : fields_(std::move(table.codes), std::move(table.fields)) {}

void PreambleEngine::run(ReplyInput& in)
{
    while (in.waiting() != 0)
        if (!step(in))
            return;
}

bool PreambleEngine::step(ReplyInput& in)
{
    const qint16 state = in.state();
    // A matching sync tail leads to the code state with a one-byte read.
    if (state == sync_tail_state)
        return read_sync_tail(in, reply_code_state, 1);
    if (state == reply_code_state) {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        // An unknown code changes nothing: the next byte is read as the code.
        fields_.start(in, quint8(b->at(0)));
        return true;
    }
    const Field* f = state == between_frames ? nullptr : fields_.field(state);
    if (!f)
        return read_frame_start(in, sync_tail_state);
    return fields_.read(in, *f);
}

} // namespace protocol::preamble
