/*
 * Queues screen views as forms and sends them one at a time, in order; whatever the answer is, it
 * starts the next.
 */
#include "platform/desktop/web/HttpAnalytics.h"

#include "platform/Address.h"

namespace platform::desktop {

void HttpAnalytics::sendScreenView(const std::string& trackingId, const std::string& path) {
    if (!isSupported())
        return;
    waiting_.push_back(formQuery({{"trackingId", trackingId}, {"screen", path}}));
    if (!transfer_)
        sendNext();
}

void HttpAnalytics::sendNext() {
    // An empty transfer_ tells sendScreenView that nothing is under way.
    transfer_.reset();
    if (waiting_.empty())
        return;
    transfer_ = http_.send({address_, waiting_.front()}, [this](const HttpResponse&) { sendNext(); });
    waiting_.pop_front();
}

} // namespace platform::desktop
