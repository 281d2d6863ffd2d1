#pragma once

namespace harvelle {

/// Something that shows a stock and is told when it has changed.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void update() = 0;
};

} // namespace harvelle
