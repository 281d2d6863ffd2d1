/*
 * Parses a page with gumbo, counts its elements and its deepest nesting, and throws when either is
 * over its limit.
 */
#include "platform/desktop/web/PageBounds.h"

#include "platform/desktop/Owned.h"

#include <gumbo.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform::desktop {
namespace {

constexpr int MAX_ELEMENTS = 20'000;
constexpr int MAX_DEPTH = 256;

void destroyOutput(GumboOutput* output) {
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

} // namespace

TreeShape measureTree(const std::string& html) {
    const Owned<GumboOutput, destroyOutput> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
    TreeShape shape;
    // A list of its own instead of recursion keeps a deeply nested page from using up the call
    // stack. The root has depth 1: "<p>a</p>" gives html, head, body and p, so 4 elements and a
    // depth of 3.
    std::vector<std::pair<const GumboNode*, int>> waiting{{output->root, 1}};
    while (!waiting.empty()) {
        const auto [node, depth] = waiting.back();
        waiting.pop_back();
        // Only these two kinds hold an element in the node's union; text and comments have no
        // children to read.
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        ++shape.elements;
        shape.depth = std::max(shape.depth, depth);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            waiting.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
    if (shape.elements > MAX_ELEMENTS || shape.depth > MAX_DEPTH)
        throw std::runtime_error("The page is too large or too deeply nested");
    return shape;
}

} // namespace platform::desktop
