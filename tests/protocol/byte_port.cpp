/*
 * Implements the test port. Chunks go into a buffer, and a receive callback fires once the buffer
 * reaches the threshold. Every port call is counted, so a spinning engine aborts the run. A read
 * of fewer than one byte, or of more bytes than are buffered, also aborts with a message on
 * stderr. The cut helpers give the split points that deliver_in_pieces uses.
 */
#include "byte_port.h"
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>

namespace protocol_test {

namespace {
void fail(const char* what, int n, int waiting)
{
    std::fprintf(stderr, "%s (%d bytes asked, %d waiting)\n", what, n, waiting);
    std::abort();
}
} // namespace

std::vector<int> every_cut(int n)
{
    std::vector<int> cuts;
    for (int i = 1; i < n; ++i)
        cuts.push_back(i);
    return cuts;
}

std::vector<int> random_cuts(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    std::vector<int> cuts;
    for (int i = 1; i < n; ++i)
        if (rng.bounded(3) == 0)
            cuts.push_back(i);
    return cuts;
}

void BytePort::deliver(const QByteArray& chunk)
{
    if (chunk.isEmpty())
        return;
    buffer_.append(chunk);
    // A threshold of 0 or below never fires on_receive.
    if (threshold_ > 0 && buffer_.size() >= threshold_ && on_receive)
        on_receive();
}

void BytePort::deliver_in_pieces(const QByteArray& bytes, const std::vector<int>& cuts,
                                 const std::function<void()>& after_each)
{
    int from = 0;
    std::vector<int> ends = cuts;
    ends.push_back(int(bytes.size()));
    for (int to : ends) {
        // Repeated or backward cuts, and a cut equal to the size, make no empty piece. For
        // example, 4 bytes with cuts {2,2} deliver bytes 0 to 2, then 2 to 4.
        if (to <= from)
            continue;
        deliver(bytes.mid(from, to - from));
        from = to;
        if (after_each)
            after_each();
    }
}

void BytePort::count_call() const
{
    // The count rises before the test, so with call_limit 3 the fourth call aborts; a limit of 0
    // only counts.
    if (++calls > call_limit && call_limit > 0)
        fail("too many port calls for the bytes delivered", 0, int(buffer_.size()));
}

int BytePort::bytes_waiting() const
{
    count_call();
    return int(buffer_.size());
}

QByteArray BytePort::read(int n)
{
    count_call();
    if (n < 1 || n > buffer_.size())
        fail("a read past the bytes that arrived", n, int(buffer_.size()));
    const QByteArray out = buffer_.left(n);
    buffer_.remove(0, n);
    return out;
}

void BytePort::set_read_length(int n)
{
    count_call();
    // The threshold and the read length are always set together, which the engine tests check
    // after each piece.
    threshold_ = n;
    read_length_ = n;
}

} // namespace protocol_test
