#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string address;
    std::optional<std::string> form; ///< makes the request a POST
    bool followRedirects = true;
    /// The bytes that this request and the others given the same may still take in all; an answer that would
    /// need more fails as too large. Without it, each answer keeps to its own bound only.
    std::shared_ptr<std::size_t> allowance;
};

struct HttpResponse {
    std::string error;    ///< why the request failed; a status of 400 or more is a failure too
    std::string redirect; ///< where a redirect that was not followed leads
    std::string contentType;
    std::string body;
};

/// A request under way. Dropping it ends the request without an answer.
class Transfer {
public:
    virtual ~Transfer() = default;
};

/// Requests that never block, to http and https addresses only, each limited in time and in size.
class Http {
public:
    using Handler = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    /// `onDone` is called once, by a later `Network::poll`. It may drop its own transfer or any other.
    [[nodiscard]] virtual std::unique_ptr<Transfer> send(const HttpRequest& request, Handler onDone) = 0;
};

} // namespace platform
