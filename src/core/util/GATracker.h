#pragma once

#include "support/Singleton.h"

#include <string>

namespace harvelle {

struct GameEvent {
    std::string category;
    std::string action;
    std::string label;
    int score = -1;

    friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

/// Where the game's analytics events end. It drops them: none is sent, stored or logged.
class GATracker : public support::Singleton<GATracker> {
public:
    virtual ~GATracker() = default;
    virtual void track(const GameEvent& /*event*/) {}
};

} // namespace harvelle
