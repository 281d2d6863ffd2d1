#pragma once

#include "platform/Bitmap.h"

#include <functional>
#include <string>

namespace platform {

/// Loads and draws one web page at a time, with its text, pictures and links. It runs no scripts, and loads
/// from http and https addresses only. Lengths are in the device's pixels.
class WebView {
public:
    enum class Navigation { follow, cancel };

    /// A listener may load another page, but must not destroy the view.
    struct Listener {
        /// A redirect or a tapped link is about to be followed.
        std::function<Navigation(const std::string& location)> locationChanging;

        /// A load that is not cancelled ends in one of these two, always after `load` has returned.
        std::function<void()> complete;
        std::function<void(const std::string& reason)> error;
    };

    virtual ~WebView() = default;

    /// Replaces a load under way. The page that is there stays until the new one is complete.
    virtual void load(const std::string& address) = 0;
    virtual bool hasPage() const = 0;

    /// The whole page's height, which may be more than the view's.
    virtual int pageHeight() const = 0;

    /// What the view shows when its top edge is `scrollY` down the page.
    virtual Bitmap snapshot(int scrollY) const = 0;

    /// Taps the link, if there is one, at this point of the view.
    virtual void tap(int x, int y, int scrollY) = 0;
};

} // namespace platform
