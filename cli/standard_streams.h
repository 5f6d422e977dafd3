// Standard input and output through buffers of the program's own over
// descriptors 0 and 1 that keep the error of the first read or write that
// failed (a full disk, a closed descriptor, a folder given as input): the
// streams alone tell only that something failed, and a failed read looks
// like the end of the input.
#pragma once

#include <iosfwd>
#include <streambuf>
#include <vector>

namespace grafokhod {

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    // The error number of the first write that failed; 0 while none did.
    // Once one failed, nothing more is written.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool drain(const char* data, std::size_t size);
    bool flushBuffer();

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

class DescriptorInput : public std::streambuf {
public:
    explicit DescriptorInput(int fd);
    // The error number of the read that failed, which then ended the input; 0 while none did.
    int Error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// Puts the two under std::cin and std::cout while it lives; standard output
// is flushed when it ends.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    // Flushes standard output; status when every write and read went well,
    // else the failure said on err in one line ("grafokhod: не удалось
    // записать стандартный вывод: на диске нет места; …") and 2.
    int Finish(int status, std::ostream& err);

private:
    DescriptorInput input_;
    DescriptorOutput output_;
    std::streambuf* oldInput_;
    std::streambuf* oldOutput_;
};

}  // namespace grafokhod
