/*
 * Counts the holds on a board and takes each off once, whether by release or by destruction.
 */
#include "core/screens/game/Hold.h"

#include "core/util/Log.h"

#include <utility>

namespace harvelle {

Hold& Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        drop();
        count_ = std::move(other.count_);
    }
    return *this;
}

// Emptying `count_` makes the later `drop` in the destructor do nothing.
void Hold::release() {
    if (const auto count = std::exchange(count_, {}).lock())
        --count->held;
}

void Hold::drop() {
    const auto count = std::exchange(count_, {}).lock();
    if (!count)
        return;
    --count->held;
    if (!count->closed) {
        ++count->abandoned;
        Log::d("InGame", "a hold of the board went before its work had run");
    }
}

Hold Holds::take() {
    ++count_->held;
    onTaken_();
    return Hold(count_);
}

Callback Holds::holding(Callback step) {
    // Shared, because a `Callback` can be copied and a `Hold` cannot.
    return [hold = std::make_shared<Hold>(take()), step = std::move(step)] {
        step();
        hold->release();
    };
}

} // namespace harvelle
