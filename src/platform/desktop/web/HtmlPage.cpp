#include "platform/desktop/web/HtmlPage.h"

#include "platform/desktop/web/CairoPainter.h"
#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/PageBounds.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform::desktop {
namespace {

// litehtml lays a page out by recursion, and cannot be stopped. These bounds are far above what an ad needs.
constexpr std::size_t MAX_TEXT_BYTES = 128 << 10;
constexpr int MAX_COLUMN_SPAN = 50;
constexpr int MAX_IMPORTS = 16;
constexpr double MAX_LAYOUT_COST = 200'000;

/// How far down a page is painted: a few screens, and no more pixels than a large picture.
constexpr int MAX_PAINTED_VIEWS = 4;
constexpr int MAX_PAINTED_PIXELS = 8 << 20;

constexpr const char* DEFAULT_STYLES = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, center, form, blockquote, figure,
figcaption, header, footer, main, nav, section, article, aside { display: block }
html { width: 100%; height: 100%; position: relative }
head, title, meta, link, base, style, script, template, iframe { display: none }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote { margin: 1em 0 }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.17em }
small { font-size: 0.83em }
i, em { font-style: italic }
u { text-decoration: underline }
a { color: #1a4fc4; text-decoration: underline }
pre, code { font-family: monospace }
pre { white-space: pre }
center, th { text-align: center }
hr { margin: 0.5em 0; border-top: 1px solid #888 }
br { display: block }
img { display: inline-block }
ul, ol { padding-left: 40px }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead, tbody, tfoot { display: table-row-group; vertical-align: middle }
tr { display: table-row; vertical-align: inherit }
td, th { display: table-cell; vertical-align: inherit; padding: 1px }
)";

void require(bool withinBounds) {
    if (!withinBounds)
        throw std::runtime_error("The page is too large or too deeply nested");
}

/// A box that shrinks to its content lays that content out up to three times, so nesting them multiplies.
double layoutCost(const litehtml::element& element) {
    double cost = 1;
    for (std::size_t i = 0; i < element.get_children_count(); ++i)
        cost += layoutCost(*element.get_child(static_cast<int>(i)));
    const litehtml::style_display display = element.get_display();
    const bool shrinks = display == litehtml::display_table_cell ||
                         display == litehtml::display_inline_block ||
                         element.get_float() != litehtml::float_none ||
                         element.get_element_position() >= litehtml::element_position_absolute;
    return shrinks ? 3 * cost : cost;
}

/// A style element, whose sheet litehtml gets only once it has been admitted.
class Style final : public litehtml::element {
public:
    Style(const litehtml::document::ptr& document, StyleBudget& budget,
          const litehtml::string_map& attributes)
        : element(document), budget_(budget) {
        if (const auto media = attributes.find("media"); media != attributes.end())
            media_ = media->second;
    }

    bool appendChild(const ptr& child) override {
        child->get_text(text_);
        return true;
    }

    void parse_attributes() override {
        get_document()->add_stylesheet(budget_.admit(text_).c_str(), nullptr,
                                       media_.empty() ? nullptr : media_.c_str());
    }

    const char* get_tagName() const override { return "style"; }

private:
    StyleBudget& budget_;
    std::string text_;
    std::string media_;
};

/// The html element, which stays a block: litehtml crashes on a root that is styled as a part of a table.
class Root final : public litehtml::html_tag {
public:
    using html_tag::html_tag;

    const char* get_style_property(const char* name, bool inherited, const char* fallback) const override {
        return std::string_view(name) == "display" ? "block"
                                                   : html_tag::get_style_property(name, inherited, fallback);
    }
};

} // namespace

/// Adds to the painter what litehtml asks about the view and about the page's resources.
class HtmlPage::Document final : public CairoPainter {
public:
    Document(const std::string& html, std::string address, const Resources& resources, int width, int height)
        : view(0, 0, width, height), base_(std::move(address)), resources_(&resources),
          styles_(measureTree(html)) {
        context_.load_master_stylesheet(DEFAULT_STYLES);
        tree = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
        require(tree->root() && layoutCost(*tree->root()) <= MAX_LAYOUT_COST);
        tree->render(width);
        resources_ = nullptr;
    }

    std::string resolve(const char* link, const char* base = nullptr) const {
        return resolveAddress(base && *base ? base : base_, link);
    }

    /// After the last painting.
    void dropPictures() {
        pictures_.clear();
        allowance_.giveBack();
    }

    const litehtml::position view;
    litehtml::document::ptr tree;
    std::set<std::string> missing;

private:
    std::string_view resource(const std::string& address) {
        if (const auto found = resources_->find(address); found != resources_->end())
            return found->second;
        missing.insert(address);
        return {};
    }

    void load_image(const char* source, const char* base, bool /*redraw*/) override {
        const std::string address = resolve(source, base);
        if (resources_ && !pictures_.contains(address))
            pictures_[address] = decodePicture(resource(address), allowance_);
    }

    cairo_surface_t* picture(const char* source, const char* base) const override {
        const auto found = pictures_.find(resolve(source, base));
        return found == pictures_.end() ? nullptr : found->second.get();
    }

    void import_css(std::string& text, const std::string& link, std::string& base) override {
        base = resolve(link.c_str(), base.c_str());
        if (const auto sheet = resource(base); ++imports_ <= MAX_IMPORTS && sheet.size() <= MAX_TEXT_BYTES)
            text = styles_.admit(sheet);
    }

    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override {
        const auto span = attributes.find("colspan");
        require(span == attributes.end() ||
                std::strtol(span->second.c_str(), nullptr, 10) <= MAX_COLUMN_SPAN);
        if (std::string_view(tag) == "style")
            return std::make_shared<Style>(document, styles_, attributes);
        return std::string_view(tag) == "html" ? std::make_shared<Root>(document) : nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = view.width;
        media.height = media.device_height = view.height;
        media.color = 8;
        media.resolution = DOTS_PER_INCH;
    }

    void set_base_url(const char* address) override {
        if (address)
            base_ = resolve(address);
    }

    void get_client_rect(litehtml::position& client) const override { client = view; }
    void get_language(std::string& /*language*/, std::string& /*culture*/) const override {}
    void set_caption(const char* /*caption*/) override {}
    void set_cursor(const char* /*cursor*/) override {}
    void link(const litehtml::document::ptr& /*document*/, const litehtml::element::ptr& /*link*/) override {}
    void on_anchor_click(const char* /*link*/, const litehtml::element::ptr& /*anchor*/) override {}

    std::string base_;
    const Resources* resources_; ///< only while the page is built
    StyleBudget styles_;
    PixelAllowance allowance_;
    std::map<std::string, Surface> pictures_;
    litehtml::context context_;
    int imports_ = 0;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& address, const Resources& resources, int width,
                   int height)
    : document_(std::make_unique<Document>(html, address, resources, width, height)) {}

HtmlPage::~HtmlPage() = default;

const std::set<std::string>& HtmlPage::missing() const {
    return document_->missing;
}

void HtmlPage::paintAll() {
    const litehtml::position& view = document_->view;
    const int kept =
        std::max(std::min(MAX_PAINTED_VIEWS * view.height, MAX_PAINTED_PIXELS / view.width), view.height);
    const litehtml::position all(0, 0, view.width, std::clamp(document_->tree->height(), view.height, kept));
    painted_ = document_->paint(*document_->tree, all, 0);
    document_->dropPictures();
}

int HtmlPage::height() const {
    return std::min(document_->tree->height(), painted_.height);
}

// Below what was painted, its last line goes on.
Bitmap HtmlPage::paint(int scrollY) const {
    const int width = painted_.width;
    const int height = document_->view.height;
    Bitmap view{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    if (painted_.height == 0)
        return view;
    const std::size_t line = std::size_t{4} * width;
    for (int y = 0; y < height; ++y) {
        const int from = std::clamp(scrollY + y, 0, painted_.height - 1);
        std::memcpy(&view.pixels[line * y], &painted_.pixels[line * from], line);
    }
    return view;
}

std::string HtmlPage::linkAt(int x, int y, int scrollY) const {
    auto element = document_->tree->root()->get_element_by_point(x, y + scrollY, x, y);
    for (; element; element = element->parent()) {
        const char* link = element->get_attr("href");
        if (link && std::string_view(element->get_tagName()) == "a")
            return document_->resolve(link);
    }
    return {};
}

} // namespace platform::desktop
