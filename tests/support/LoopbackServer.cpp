#include "support/LoopbackServer.h"

#include "platform/desktop/web/PageLoader.h"

#include <httplib.h>

namespace support {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response);
    Reply record(const httplib::Request& request);

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::vector<std::pair<std::string, Reply>> answers;
    std::vector<Request> requests;
};

LoopbackServer::Reply LoopbackServer::State::record(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back({request.target, request.body});
    const auto found = std::find_if(answers.rbegin(), answers.rend(), [&](const auto& answer) {
        return request.target.find(answer.first) != std::string::npos;
    });
    return found == answers.rend() ? Reply{.status = 404} : found->second;
}

void LoopbackServer::State::serve(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = record(request);
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);

    switch (reply.fault) {
    case Fault::none:
        return response.set_content(reply.body, reply.contentType);
    case Fault::hangs:
        return response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink&) {
            std::this_thread::sleep_for(5ms);
            return true;
        });
    case Fault::garbage:
        response.set_header("Transfer-Encoding", "chunked");
        return response.set_content("\xFF\xFE no chunk \x01\x02", "text/html");
    case Fault::endless:
        return response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink& sink) {
            const std::string more(1 << 16, 'x');
            return sink.write(more.data(), more.size());
        });
    }
}

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = state_->server;
    server.Get(".*", std::bind_front(&State::serve, state_.get()));
    server.Post(".*", std::bind_front(&State::serve, state_.get()));
    // A connection that is kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1);
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t socket) { listening = socket; });
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0)
        throw std::runtime_error("cannot listen on the loopback address");
    // The library leaves room for five waiting connections, and a page opens more at once.
    listen(listening, SOMAXCONN);
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    pumpUntil([] {}, [&server] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    state_->server.stop();
    state_->listener.join();
}

void LoopbackServer::answer(std::string words, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers.emplace_back(std::move(words), std::move(reply));
}

int LoopbackServer::port() const {
    return state_->port;
}

std::string LoopbackServer::address(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port()) + target;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& words) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<Request> found = state_->requests;
    std::erase_if(found,
                  [&](const Request& request) { return request.target.find(words) == std::string::npos; });
    return found;
}

void pumpUntil(const std::function<void()>& turn, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + platform::desktop::PageLimits{}.answer + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for the network");
        turn();
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace support
