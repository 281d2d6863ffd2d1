#pragma once

#include "core/Display.h"
#include "platform/WebView.h"

namespace harvelle {

/// Shows a web view on the native stage: dragging scrolls the page, and a tap goes to its links. Until there
/// is a page it draws nothing and takes no touches. It works while the runtime is paused.
class WebPane : public Sprite {
public:
    struct LocationChange {
        std::string location;
        bool* cancelled = nullptr;

        void cancel() const { *cancelled = true; }
    };

    static constexpr EventType<LocationChange> LOCATION_CHANGING{"locationChanging"};
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr EventType<> ERROR{"error"};

    /// With a view of its own. Where web views are unsupported, every load fails at once.
    explicit WebPane(Rect viewport);

    /// Shows a view that somebody else loads and listens to.
    WebPane(Rect viewport, std::shared_ptr<platform::WebView> view);

    void load(const std::string& address);
    bool hasPage() const { return picture_ != nullptr; }

    /// Treats the page as one of the ad server's: until it is there, a change of location is a redirect and
    /// is followed; from then on it is a tapped link, which opens outside the application.
    void openLinksOutside(Callback onRedirect = {});

    /// A still picture of the pane, in the pane's place.
    std::shared_ptr<Sprite> snapshot() const;

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

private:
    platform::WebView::Listener listener();
    void onTouch(const Touch& touch);
    void scrollBy(double distance);
    void repaint();

    Size size_;
    std::shared_ptr<platform::WebView> view_;
    Image* picture_ = nullptr;
    double scrollY_ = 0;
    Point touchStart_;
    bool dragging_ = false;
    Task repainting_;
};

} // namespace harvelle
