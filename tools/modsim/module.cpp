/*
 * Bytes handed to hear() collect in an inbox that parse() cuts into frames, using the first added
 * rule whose prefix fits and dropping leading bytes that no rule can start with. A frame that is
 * taken is recorded and, while the module is answering, passed to its rule's action. reply(),
 * called from that action, attaches any pending follow bytes for that frame and schedules the
 * write through Environment::after, so every output goes out through the environment's timer.
 */
#include "module.h"

namespace modsim {

Module::Module(Environment& env) : env_(env) {}

void Module::add_rule(FrameRule rule) { rules_.push_back(std::move(rule)); }

void Module::hear(const QByteArray& bytes)
{
    inbox_.append(bytes);
    parse();
}

void Module::parse()
{
    // A rule still counts while the inbox holds only part of its prefix, so a frame split over
    // several hear() calls waits instead of being dropped; e.g. with a two-byte rule D7 FE, a lone
    // D7 sets could_match and parse returns until FE arrives.
    while (!inbox_.isEmpty()) {
        bool could_match = false;
        const FrameRule* matched = nullptr;
        int length = 0;
        for (const FrameRule& r : rules_) {
            const qsizetype n = qMin(r.prefix.size(), inbox_.size());
            if (inbox_.left(n) != r.prefix.left(n))
                continue;
            length = r.length;
            if (r.length_of && inbox_.size() >= r.prefix.size())
                length = r.length_of(inbox_);
            // A length_of result of 0 means the length is not yet known, so the rule is only
            // possible, not matched.
            if (!(r.length_of && length == 0) && inbox_.size() >= length && inbox_.size() >= r.prefix.size()) {
                matched = &r;
                break;
            }
            could_match = true;
        }
        if (matched) {
            const QByteArray frame = inbox_.left(length);
            inbox_.remove(0, length);
            heard_.push_back(frame);
            // While not answering, the frame is still consumed and recorded but its action is
            // skipped; answering_ lets reply() find the follow bytes that belong to this frame.
            if (answering && matched->act) {
                answering_ = frame;
                matched->act(frame);
                answering_.clear();
            }
            continue;
        }
        if (could_match)
            return;          // wait for the rest of a frame
        inbox_.remove(0, 1); // noise
    }
}

void Module::follow(const QByteArray& prefix, const QByteArray& bytes) { follows_.push_back({prefix, bytes}); }

void Module::reply(const QByteArray& answer)
{
    QByteArray bytes = answer;
    // Only the first follow whose prefix the frame starts with is used, and it is removed, so each
    // follow rides on a single answer.
    for (auto it = follows_.begin(); it != follows_.end(); ++it) {
        if (answering_.startsWith(it->first)) {
            bytes += it->second;
            follows_.erase(it);
            break;
        }
    }
    // A split_after of at least the answer's size sends it whole.
    if (split_after > 0 && split_after < bytes.size()) {
        const QByteArray head = bytes.left(split_after);
        const QByteArray tail = bytes.mid(split_after);
        env_.after(reply_delay_ms, [this, head] { env_.send(head); });
        env_.after(reply_delay_ms + split_gap_ms, [this, tail] { env_.send(tail); });
        return;
    }
    env_.after(reply_delay_ms, [this, bytes] { env_.send(bytes); });
}

void Module::send_unasked(const QByteArray& bytes, int delay_ms)
{
    env_.after(delay_ms, [this, bytes] { env_.send(bytes); });
}

} // namespace modsim
