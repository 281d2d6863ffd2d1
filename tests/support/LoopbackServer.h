#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on the loopback address, on threads of its own.
class LoopbackServer {
public:
    struct Request {
        std::string target; ///< the path and the query, as they were sent
        std::string body;
    };

    enum class Fault { none, hangs, garbage, endless };

    struct Reply {
        std::string body;
        std::string contentType = "text/html";
        int status = 200;
        std::string location;
        Fault fault = Fault::none;

        static Reply redirect(std::string to) { return {.status = 302, .location = std::move(to)}; }
    };

    /// A port on which nothing listens.
    static constexpr int CLOSED_PORT = 1;

    LoopbackServer();
    ~LoopbackServer();

    /// Answers every request whose target contains `words`. The latest answer that fits wins; without one,
    /// 404.
    void answer(std::string words, Reply reply);

    int port() const;
    std::string address(const std::string& target) const;

    /// The requests so far whose target contains `words`, in the order of arrival.
    std::vector<Request> requests(const std::string& words = "") const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// Calls `turn` about once a millisecond of real time until `done` holds. Throws when that takes half a
/// minute longer than the longest that a page program may take, which ends every page on time however busy
/// the machine is.
void pumpUntil(const std::function<void()>& turn, const std::function<bool()>& done);

} // namespace support
