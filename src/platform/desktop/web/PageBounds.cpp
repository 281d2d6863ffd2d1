#include "platform/desktop/web/PageBounds.h"

#include "platform/desktop/Owned.h"

#include <gumbo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform::desktop {
namespace {

// Far above what an ad needs, and far below what would keep a core busy for a noticeable time.
constexpr std::size_t MAX_PAGE_BYTES = 128 << 10;
constexpr int MAX_TAGS = 2000;
constexpr int MAX_DEPTH = 64;
constexpr int MAX_SELECTOR_PARTS = 10;
constexpr double MAX_MATCHING_COST = 100'000'000; ///< tests of a tag, a few nanoseconds each

constexpr const char* TOO_LARGE = "The page is too large or too deeply nested";

[[noreturn]] void refuse(const char* why) {
    throw std::runtime_error(why);
}

void destroyOutput(GumboOutput* output) {
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

std::string withoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 2) != "/*") {
            out += text[i++];
            continue;
        }
        const std::size_t end = text.find("*/", i + 2);
        if (end == std::string_view::npos)
            break;
        out += ' ';
        i = end + 2;
    }
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Where the block that opens just before `from` closes; npos if it does not.
std::size_t closingBrace(std::string_view text, std::size_t from) {
    for (int open = 1; from < text.size(); ++from) {
        if (text[from] == '{')
            ++open;
        else if (text[from] == '}' && --open == 0)
            return from;
    }
    return std::string_view::npos;
}

/// The ways of choosing at most `k` of `n` ancestors, each further up than the one before.
double ancestorChains(int n, int k) {
    double all = 0;
    double ways = 1;
    for (int i = 0; i <= std::min(k, n); ++i) {
        all += ways;
        ways = ways * (n - i) / (i + 1);
    }
    return all;
}

/// One selector, its parts divided by blanks and combinators outside brackets, which litehtml keeps whole.
struct Selector {
    std::string text;
    int parts = 0;
    int descendants = 0;
    int siblings = 0;    ///< "~", which litehtml tries on every earlier sibling
    int familyTests = 0; ///< pseudo-classes such as :nth-child, which count the siblings
};

char strongerCombinator(char pending, char c) {
    if (pending == '~' || c == '~')
        return '~';
    return pending == 0 || pending == ' ' ? c : pending;
}

std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

Selector readSelector(std::string_view source) {
    Selector selector;
    int nesting = 0;
    char pending = 0; // the combinator since the last part: ' ', '>', '+' or '~'
    for (const char c : trimmed(source)) {
        if (nesting == 0 && isBlank(c)) {
            pending = pending == 0 ? ' ' : pending;
            continue;
        }
        if (nesting == 0 && (c == '>' || c == '+' || c == '~')) {
            pending = strongerCombinator(pending, c);
            continue;
        }
        if (nesting > 0 && isBlank(c))
            continue;
        if (pending != 0 && selector.parts > 0) {
            selector.text += pending == ' ' ? std::string(" ") : std::string(" ") + pending + ' ';
            selector.descendants += pending == ' ' ? 1 : 0;
            selector.siblings += pending == '~' ? 1 : 0;
        }
        if (pending != 0 || selector.parts == 0)
            ++selector.parts;
        pending = 0;
        nesting = std::max(nesting + (c == '(' || c == '[') - (c == ')' || c == ']'), 0);
        selector.text += c;
    }
    selector.familyTests =
        static_cast<int>(occurrences(selector.text, "child") + occurrences(selector.text, "of-type"));
    return selector;
}

} // namespace

TreeShape measureTree(const std::string& html) {
    if (html.size() > MAX_PAGE_BYTES || std::ranges::count(html, '<') > MAX_TAGS)
        refuse(TOO_LARGE);
    const Owned<GumboOutput, destroyOutput> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
    TreeShape shape;
    std::vector<std::pair<const GumboNode*, int>> waiting{{output->root, 1}};
    while (!waiting.empty()) {
        const auto [node, depth] = waiting.back();
        waiting.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboVector& children = node->v.element.children;
        ++shape.tags;
        shape.depth = std::max(shape.depth, depth);
        int family = 0;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            family += child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE ? 1 : 0;
            waiting.emplace_back(child, depth + 1);
        }
        shape.widestFamily = std::max(shape.widestFamily, family);
    }
    if (shape.tags > MAX_TAGS)
        refuse(TOO_LARGE);
    if (shape.depth > MAX_DEPTH)
        refuse(TOO_LARGE);
    return shape;
}

std::string StyleBudget::admit(std::string_view sheet) {
    std::string out;
    admitRules(withoutComments(sheet), out);
    return out;
}

// Only rules, "@import" and "@media" pass; a rule whose block holds another block does not.
void StyleBudget::admitRules(std::string_view text, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        if (isBlank(text[at])) {
            ++at;
            continue;
        }
        const std::size_t open = text.find_first_of(text[at] == '@' ? "{;" : "{;}", at);
        if (open == std::string_view::npos)
            return;
        const std::string_view prelude = trimmed(text.substr(at, open - at));
        if (text[open] != '{') {
            if (prelude.starts_with("@import"))
                out.append(prelude).append(";\n");
            at = open + 1;
            continue;
        }
        const std::size_t close = std::min(closingBrace(text, open + 1), text.size());
        const std::string_view block = text.substr(open + 1, close - open - 1);
        if (prelude.starts_with("@media")) {
            out.append(prelude).append(" {\n");
            admitRules(block, out);
            out.append("}\n");
        } else if (!prelude.starts_with('@') && block.find('{') == std::string_view::npos) {
            if (const std::string selectors = admitSelectors(prelude); !selectors.empty())
                out.append(selectors).append(" {").append(block).append("}\n");
        }
        at = close + 1;
    }
}

std::string StyleBudget::admitSelectors(std::string_view selectors) {
    std::string out;
    const double siblings = std::max(tree_.widestFamily, 1);
    for (std::size_t from = 0; from <= selectors.size();) {
        const std::size_t comma = std::min(selectors.find(',', from), selectors.size());
        const Selector selector = readSelector(selectors.substr(from, comma - from));
        from = comma + 1;
        if (selector.parts == 0)
            continue;
        if (selector.parts > MAX_SELECTOR_PARTS)
            refuse("The page's style has too long a selector");
        spent_ += tree_.tags * ancestorChains(tree_.depth, selector.descendants) *
                  std::pow(siblings, selector.siblings + selector.familyTests);
        if (spent_ > MAX_MATCHING_COST)
            refuse("The page's style would take too long");
        out.append(out.empty() ? "" : ", ").append(selector.text);
    }
    return out;
}

} // namespace platform::desktop
