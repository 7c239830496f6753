/*
 * Collects output in a fixed buffer and passes it to a descriptor, keeping the errno of the first
 * failure. That error is final: WriteAll then writes nothing more. The descriptor is not closed
 * here.
 */
#include "common/DescriptorBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace common {

DescriptorBuffer::DescriptorBuffer(int fd)
    : m_fd(fd) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

// The result is lost here, so flush and read Error() before destruction.
DescriptorBuffer::~DescriptorBuffer() {
    (void)sync();
}

bool DescriptorBuffer::WriteAll(const char* data, std::size_t size) {
    while (m_error == 0 && size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in.
            m_error = n < 0 ? errno : EIO;
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return m_error == 0;
}

int DescriptorBuffer::sync() {
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    // Emptied before writing, so a failed flush drops its bytes instead of retrying them.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return WriteAll(m_buffer.data(), pending) ? 0 : -1;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (sync() != 0) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
    // What does not fit goes straight to the descriptor, after the pending bytes to keep the
    // order.
    if (size <= epptr() - pptr()) {
        traits_type::copy(pptr(), data, static_cast<std::size_t>(size));
        pbump(static_cast<int>(size));
        return size;
    }
    if (sync() != 0 || !WriteAll(data, static_cast<std::size_t>(size))) {
        return 0;
    }
    return size;
}

} // namespace common
