/*
 * Replaces the buffers under std::cin and std::cout with ones that call read and write directly
 * and remember the errno of the first failure. Output gathers in memory until the buffer is full
 * or a flush comes, so an error may surface long after the text was printed. That is why Finish
 * flushes before it looks at the errors and settles the exit status.
 */
#include "cli/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/failure.h"

namespace grafokhod {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

DescriptorOutput::DescriptorOutput(int fd)
    : fd_(fd),
      buffer_(kBufferSize)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::drain(const char* data, std::size_t size)
{
    // write may take only part: if 40000 of 65536 bytes go out, the next round offers the
    // remaining 25536.
    while (size > 0 && error_ == 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing sets no errno, so EIO stands in and the loop cannot spin.
            error_ = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool DescriptorOutput::flushBuffer()
{
    const bool written = drain(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied even after a failure; the unwritten bytes are dropped, and error_
    // makes later drains fail at once.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!flushBuffer())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // c may be eof, a bare request to flush; not_eof keeps that success from looking like a
    // failure.
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size)
{
    const auto count = static_cast<std::size_t>(size);
    if (count <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, count);
        pbump(static_cast<int>(count));
        return size;
    }
    // Too much for the room left: what is buffered, then this, written straight.
    return flushBuffer() && drain(data, count) ? size : 0;
}

int DescriptorOutput::sync()
{
    return flushBuffer() ? 0 : -1;
}

DescriptorInput::DescriptorInput(int fd)
    : fd_(fd),
      buffer_(kBufferSize)
{
    // An empty get area makes the first read call underflow.
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

DescriptorInput::int_type DescriptorInput::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // A failed read is not retried, while a plain end of input leaves error_ at 0.
    if (error_ != 0)
        return traits_type::eof();
    ssize_t got = 0;
    do
        got = ::read(fd_, buffer_.data(), buffer_.size());
    while (got < 0 && errno == EINTR);
    if (got < 0)
        error_ = errno;
    if (got <= 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

StandardStreams::StandardStreams()
    : input_(STDIN_FILENO),
      output_(STDOUT_FILENO),
      oldInput_(std::cin.rdbuf(&input_)),
      oldOutput_(std::cout.rdbuf(&output_))
{ }

StandardStreams::~StandardStreams()
{
    // Flushed while output_ is still attached; the old buffers must be back before the members are
    // destroyed, as the streams outlive them.
    std::cout.flush();
    std::cout.rdbuf(oldOutput_);
    std::cin.rdbuf(oldInput_);
}

int StandardStreams::Finish(int status, std::ostream& err)
{
    std::cout.flush();
    // A write error is reported ahead of a read error, and either one replaces status.
    if (output_.Error() != 0)
        return SayStreamFailure(err, FileStep::Write, output_.Error());
    if (input_.Error() != 0)
        return SayStreamFailure(err, FileStep::Read, input_.Error());
    return status;
}

}  // namespace grafokhod
