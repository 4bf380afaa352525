#include "byte_port.h"
#include <cstdio>
#include <cstdlib>

namespace protocol_test {

void BytePort::deliver(const QByteArray& chunk)
{
    if (chunk.isEmpty())
        return;
    buffer_.append(chunk);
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
        if (to <= from)
            continue;
        deliver(bytes.mid(from, to - from));
        from = to;
        if (after_each)
            after_each();
    }
}

int BytePort::bytes_waiting() const
{
    ++calls;
    return int(buffer_.size());
}

QByteArray BytePort::read(int n)
{
    ++calls;
    if (n < 1 || n > buffer_.size()) {
        std::fprintf(stderr, "read of %d bytes with %d waiting\n", n, int(buffer_.size()));
        std::abort();
    }
    const QByteArray out = buffer_.left(n);
    buffer_.remove(0, n);
    return out;
}

void BytePort::set_read_length(int n)
{
    ++calls;
    threshold_ = n;
    read_length_ = n;
}

} // namespace protocol_test
