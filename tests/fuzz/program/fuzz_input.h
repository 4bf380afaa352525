#pragma once
// A fuzz input read front to back: once it is spent every read gives 0 or
// nothing, so a run always ends.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace program_fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    // A chunk: a length byte (1 to 32) and up to that many bytes.
    QByteArray chunk(uint8_t length_byte)
    {
        const size_t n = std::min<size_t>(length_byte % 32 + 1, size_ - at_);
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), qsizetype(n));
        at_ += n;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

} // namespace program_fuzz
