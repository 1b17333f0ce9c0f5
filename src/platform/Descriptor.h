#pragma once

#include <cerrno>
#include <unistd.h>

namespace brusvel {

// An open file descriptor, closed when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int handle) : FHandle(handle) {}
    ~TDescriptor()
    {
        if (FHandle >= 0)
            ::close(FHandle);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor(TDescriptor&& other) noexcept : FHandle(other.FHandle) { other.FHandle = -1; }
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return FHandle; }
    bool IsOpen() const { return FHandle >= 0; }
    // Returns 0 or the error number of the close, which can be the first word of a failed write.
    int Close()
    {
        const int result = ::close(FHandle);
        FHandle = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int FHandle;
};

} // namespace brusvel
