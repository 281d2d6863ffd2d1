#pragma once

#include <stdexcept>

namespace support {

/// Makes the one living T reachable from anywhere. It does not own it: whoever made the object decides when
/// it ends, and the next run may then make another.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static bool exists() { return instance_ != nullptr; }

    static T& getInstance() {
        if (!instance_)
            throw std::logic_error("a singleton was used outside its run");
        return static_cast<T&>(*instance_);
    }

protected:
    explicit Singleton(const char* secondInstanceError = "a singleton was made twice") {
        if (instance_)
            throw std::logic_error(secondInstanceError);
        instance_ = this;
    }
    ~Singleton() { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};

} // namespace support
