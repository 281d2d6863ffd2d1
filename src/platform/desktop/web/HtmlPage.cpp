/*
 * Turns HTML text into a painted bitmap and the areas of its links. Building an HtmlPage parses,
 * styles and lays out the page at once; style sheets and pictures come only from the resources
 * handed in, and addresses not found there are collected in missing. paintAll then draws the page,
 * drops the decoded pictures and gathers the links, so a second call would find no pictures. A
 * page that breaks the checks made while it is built ends in an exception, and no page object
 * results.
 */
#include "platform/desktop/web/HtmlPage.h"

#include "platform/desktop/web/CairoPainter.h"
#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/PageBounds.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

namespace platform::desktop {
namespace {

// The page program bounds the engine's time and memory; these are only what no page needs. A table cell spans
// 1,000 columns at most, as browsers have it.
constexpr int MAX_COLUMN_SPAN = 1000;
// Counted over the whole page, not for each style sheet.
constexpr int MAX_IMPORTS = 16;

// Goes in as litehtml's master sheet, beneath the page's own rules, which can override it.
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

// Also called from within litehtml's calls back, from where the exception passes through the
// parser and out of the constructor.
void require(bool withinBounds) {
    if (!withinBounds)
        throw std::runtime_error("The page is too large or too deeply nested");
}

/// A style element, whose sheet litehtml gets once the element is whole.
class Style final : public litehtml::element {
public:
    Style(const litehtml::document::ptr& document, const litehtml::string_map& attributes)
        : element(document) {
        if (const auto media = attributes.find("media"); media != attributes.end())
            media_ = media->second;
    }

    // Gathers the text and does not keep the child. Returning true tells litehtml that it was
    // accepted.
    bool appendChild(const ptr& child) override {
        child->get_text(text_);
        return true;
    }

    void parse_attributes() override {
        // With no base given, addresses in the sheet are resolved against the page's own base. A
        // null media means that the sheet applies everywhere.
        get_document()->add_stylesheet(text_.c_str(), nullptr, media_.empty() ? nullptr : media_.c_str());
    }

    const char* get_tagName() const override { return "style"; }

private:
    std::string text_;
    std::string media_;
};

/// The html element, which stays a block: litehtml crashes on a root that is styled as a part of a table.
class Root final : public litehtml::html_tag {
public:
    using html_tag::html_tag;

    // Answers for display whatever the page's styles say; other properties go the usual way.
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
        : view(0, 0, width, height), base_(std::move(address)), resources_(&resources) {
        // Comes first, so that a page it rejects does not reach litehtml.
        measureTree(html);
        // Must be loaded before the document is created, as the styles are applied while it is
        // parsed.
        context_.load_master_stylesheet(DEFAULT_STYLES);
        // Litehtml calls back into this object here for elements, sheets and pictures, so the base
        // and the resources have to be set already.
        tree = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
        require(tree->root() != nullptr);
        tree->render(width);
        // The map belongs to the caller and is needed only until here. load_image checks for the
        // null and then loads nothing.
        resources_ = nullptr;
    }

    std::string resolve(const char* link, const char* base = nullptr) const {
        // A base that is null or empty stands for the page's own.
        return resolveAddress(base && *base ? base : base_, link);
    }

    /// Every box within a link, in the order in which they are drawn.
    std::vector<LinkArea> links() const {
        std::vector<LinkArea> areas;
        std::set<std::string, std::less<>> addresses;
        std::size_t addressBytes = 0;
        // Says whether an area with this address may be kept. An address counts once towards the
        // total, however many boxes share it: three boxes with the same 40 bytes cost 40. A
        // refusal drops the area, but the walk goes on to the children.
        const auto keeps = [&](const std::string& link) {
            if (link.empty() || link.size() > PaintedPage::MAX_ADDRESS_BYTES)
                return false;
            if (addresses.contains(link))
                return true;
            if (addressBytes + link.size() > PaintedPage::MAX_LINK_ADDRESS_BYTES)
                return false;
            addressBytes += link.size();
            addresses.insert(link);
            return true;
        };
        // A list of its own instead of recursion, so a deep tree does not use up the call stack.
        // Each entry carries the link inherited from its ancestors.
        std::vector<std::pair<const litehtml::element*, std::string>> waiting{{tree->root().get(), ""}};
        while (!waiting.empty() && areas.size() < PaintedPage::MAX_LINK_AREAS) {
            auto [element, link] = std::move(waiting.back());
            waiting.pop_back();
            // An anchor's own address replaces the inherited one; an anchor without an address
            // keeps it. One that cannot be resolved becomes empty, and its box is left out.
            if (const char* address = element->get_attr("href");
                address && std::string_view(element->get_tagName()) == "a")
                link = resolve(address);
            const litehtml::position box = element->get_placement();
            if (box.width > 0 && box.height > 0 && keeps(link))
                areas.push_back({box.x, box.y, box.width, box.height, link});
            // Pushed last to first, because the list is taken from its end: children 0, 1, 2 go in
            // as 2, 1, 0 and come out in document order.
            for (std::size_t i = element->get_children_count(); i-- > 0;)
                waiting.emplace_back(element->get_child(static_cast<int>(i)).get(), link);
        }
        return areas;
    }

    /// After the last painting.
    void dropPictures() {
        // The surfaces go before the pixels they took are given back to the allowance.
        pictures_.clear();
        allowance_.giveBack();
    }

    const litehtml::position view;
    litehtml::document::ptr tree;
    std::set<std::string> missing;

private:
    // The result points into the caller's map. An address that is not there is noted and reads as
    // empty.
    std::string_view resource(const std::string& address) {
        if (const auto found = resources_->find(address); found != resources_->end())
            return found->second;
        missing.insert(address);
        return {};
    }

    void load_image(const char* source, const char* base, bool /*redraw*/) override {
        const std::string address = resolve(source, base);
        // The entry is made even if the address is missing, so each address is decoded only once.
        if (resources_ && !pictures_.contains(address))
            pictures_[address] = decodePicture(resource(address), allowance_);
    }

    cairo_surface_t* picture(const char* source, const char* base) const override {
        // Has to resolve the address just as load_image does, since the result is the key.
        const auto found = pictures_.find(resolve(source, base));
        return found == pictures_.end() ? nullptr : found->second.get();
    }

    void import_css(std::string& text, const std::string& link, std::string& base) override {
        // The base goes in as the importing sheet's and comes out as this sheet's own, so that
        // relative addresses inside it resolve beside it.
        base = resolve(link.c_str(), base.c_str());
        // The look-up runs before the count is checked, so a sheet beyond the limit is still noted
        // if missing. From the 17th on, the text is left untouched.
        if (const auto sheet = resource(base); ++imports_ <= MAX_IMPORTS)
            text = sheet;
    }

    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override {
        const auto span = attributes.find("colspan");
        // A span that is no number reads as 0 and passes; 1000 passes, 1001 throws. A number too
        // big for long is held at its maximum and so throws too.
        require(span == attributes.end() ||
                std::strtol(span->second.c_str(), nullptr, 10) <= MAX_COLUMN_SPAN);
        if (std::string_view(tag) == "style")
            return std::make_shared<Style>(document, attributes);
        // Null leaves it to litehtml to make its usual element.
        return std::string_view(tag) == "html" ? std::make_shared<Root>(document) : nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        // Window and device count as the same size, so media queries on either see the view.
        media.width = media.device_width = view.width;
        media.height = media.device_height = view.height;
        media.color = 8;
        media.resolution = DOTS_PER_INCH;
    }

    void set_base_url(const char* address) override {
        // The new base may itself be relative, and is then resolved against the old one.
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
    PixelAllowance allowance_;
    std::map<std::string, Surface> pictures_;
    litehtml::context context_;
    int imports_ = 0;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& address, const Resources& resources, int width,
                   int height)
    : document_(std::make_unique<Document>(html, address, resources, width, height)) {}

// Defined here because deleting a Document needs its full type, which the header does not have.
HtmlPage::~HtmlPage() = default;

// Filled while the page is built. The reference is good for as long as the page lives.
const std::set<std::string>& HtmlPage::missing() const {
    return document_->missing;
}

PaintedPage HtmlPage::paintAll() {
    const litehtml::position& view = document_->view;
    const int treeHeight = document_->tree->height();
    const int kept = PaintedPage::paintedHeight(view.width, view.height);
    // At least the view and at most the limit: with a view of 600 and a limit of 4000, a page of
    // 200 gives 600, and one of 9000 gives 4000. The clamp requires a limit no smaller than the
    // view.
    const litehtml::position all(0, 0, view.width, std::clamp(treeHeight, view.height, kept));
    Bitmap painted = document_->paint(*document_->tree, all, 0);
    // Only after painting, which still looks the pictures up.
    document_->dropPictures();
    // The page's own height, which may be less than the bitmap's: 200 in a bitmap of 600 stays
    // 200. It is worked out before the bitmap is moved away.
    const int height = std::clamp(treeHeight, 0, painted.height);
    return {std::move(painted), height, view.height, document_->links()};
}

} // namespace platform::desktop
