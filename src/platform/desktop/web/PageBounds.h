#pragma once

#include <string>
#include <string_view>

namespace platform::desktop {

/// The shape of a page's tree of tags, as litehtml will build it.
struct TreeShape {
    int tags = 0;
    int depth = 0;
    int widestFamily = 0; ///< the most tags that one tag holds
};

/// Reads the tree with the parser that litehtml uses. Throws std::runtime_error for a page that is too large
/// or too deeply nested for the engine.
TreeShape measureTree(const std::string& html);

/// Keeps litehtml from style sheets that would take it too long: it tries every selector on every tag, and
/// tries a descendant or sibling part on every ancestor or sibling in turn, so that long selectors on a deep
/// tree take exponential time. `admit` passes on a sheet in a form that litehtml reads as it is read here,
/// and throws std::runtime_error once the page's sheets together would cost too much.
class StyleBudget {
public:
    explicit StyleBudget(const TreeShape& tree) : tree_(tree) {}

    std::string admit(std::string_view sheet);

private:
    void admitRules(std::string_view text, std::string& out);
    std::string admitSelectors(std::string_view selectors);

    TreeShape tree_;
    double spent_ = 0;
};

} // namespace platform::desktop
