#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace harvelle {

/// Keeps nodes for reuse, and makes one more whenever all are in use. It resets nothing.
/// A node that was put back is not handed out again while anybody still holds it.
template <class T>
class GenericPool {
public:
    explicit GenericPool(std::function<std::shared_ptr<T>()> createFunction)
        : createFunction_(std::move(createFunction)) {}

    std::shared_ptr<T> getOne() {
        for (Slot& slot : slots_) {
            if (!slot.inUse && slot.object.use_count() == 1) {
                slot.inUse = true;
                return slot.object;
            }
        }
        return slots_.emplace_back(Slot{createFunction_(), true}).object;
    }

    /// Takes the node off the display. One that was made elsewhere is not kept.
    void putBack(T& object) {
        for (Slot& slot : slots_) {
            if (slot.object.get() == &object)
                slot.inUse = false;
        }
        object.removeFromParent();
    }

    /// The nodes that have not been put back.
    std::vector<T*> inUse() const {
        std::vector<T*> result;
        for (const Slot& slot : slots_) {
            if (slot.inUse)
                result.push_back(slot.object.get());
        }
        return result;
    }

private:
    struct Slot {
        std::shared_ptr<T> object;
        bool inUse;
    };

    std::function<std::shared_ptr<T>()> createFunction_;
    std::vector<Slot> slots_;
};

} // namespace harvelle
