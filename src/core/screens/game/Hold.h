#pragma once

#include "core/Display.h"

#include <memory>

namespace harvelle {

/// Keeps the board still while a piece of work is under way. It is released when its work has run, and at the
/// latest when it is destroyed, so that work which ends early cannot keep the board waiting for ever. Such an
/// end is a fault all the same, and is counted, unless the level is being left.
class Hold {
public:
    Hold() = default;
    Hold(Hold&& other) noexcept = default;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { drop(); }

    /// Its work has run.
    void release();

private:
    friend class Holds;
    struct Count {
        int held = 0;
        int abandoned = 0;
        bool closed = false;
    };

    explicit Hold(std::weak_ptr<Count> count) : count_(std::move(count)) {}
    void drop();

    std::weak_ptr<Count> count_;
};

/// The holds on one board.
class Holds {
public:
    /// `onTaken` runs whenever a hold is taken.
    explicit Holds(Callback onTaken) : onTaken_(std::move(onTaken)) {}

    [[nodiscard]] Hold take();

    /// Holds the board from now until the result has been called and has run `step`. Copies of the result
    /// share the hold.
    [[nodiscard]] Callback holding(Callback step);

    bool any() const { return count_->held > 0; }

    /// Holds that went without their work having run.
    int abandoned() const { return count_->abandoned; }

    /// The level is being left: its work ends unrun, and that is as it should be.
    void close() { count_->closed = true; }

private:
    std::shared_ptr<Hold::Count> count_ = std::make_shared<Hold::Count>();
    Callback onTaken_;
};

} // namespace harvelle
