#pragma once

#include <array>
#include <streambuf>

namespace common {

// An output buffer over a file descriptor that remembers why a write failed: a std::ostream
// only knows that one did, and errno is gone by the time anyone asks.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // errno of the first write that failed, else 0.
    [[nodiscard]] int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    [[nodiscard]] bool WriteAll(const char* data, std::size_t size);

    int m_fd;
    int m_error = 0;
    std::array<char, 64 * 1024> m_buffer{};
};

} // namespace common
