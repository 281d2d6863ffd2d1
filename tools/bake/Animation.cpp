#include "Animation.h"

#include "Xml.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <regex>
#include <sstream>

namespace bake {
namespace {

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    std::istringstream in(list);
    for (std::string item; std::getline(in >> std::ws, item, ';');)
        items.push_back(item.erase(item.find_last_not_of(" \t\r\n") + 1));
    return items;
}

bool isColour(const std::string& value) {
    static const std::regex COLOUR("#([0-9a-fA-F]{3}){1,2}");
    return std::regex_match(value, COLOUR);
}

int channelOf(const std::string& colour, std::size_t index) {
    const bool isShort = colour.size() == 4;
    return std::stoi(isShort ? std::string(2, colour[1 + index]) : colour.substr(1 + 2 * index, 2), nullptr,
                     16);
}

std::string blendColours(const std::string& from, const std::string& to, double ratio) {
    std::string blend = "#";
    for (std::size_t i = 0; i < 3; ++i)
        blend += fmt::format("{:02x}", std::lround(std::lerp(channelOf(from, i), channelOf(to, i), ratio)));
    return blend;
}

/// Keeps the text of `from` and moves each number in it towards its counterpart in `to`.
std::string blendNumbers(const std::string& from, const std::string& to, double ratio) {
    static const std::regex NUMBER(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    const std::sregex_iterator end;
    std::sregex_iterator a(from.begin(), from.end(), NUMBER);
    std::sregex_iterator b(to.begin(), to.end(), NUMBER);
    std::string blend;
    std::size_t copied = 0;
    for (; a != end && b != end; ++a, ++b) {
        blend += a->prefix();
        // Path data may run numbers together ("5-3"), which only works for some values.
        if (copied > 0 && a->prefix().length() == 0)
            blend += ' ';
        blend += fmt::format("{:g}", std::lerp(std::stod(a->str()), std::stod(b->str()), ratio));
        copied = a->position() + a->length();
    }
    if (a != end || b != end)
        throw std::runtime_error(fmt::format("'{}' and '{}' differ in their count of numbers", from, to));
    return blend + from.substr(copied);
}

std::string blend(const std::string& from, const std::string& to, double ratio) {
    if (isColour(from) && isColour(to))
        return blendColours(from, to, ratio);
    const bool isReference = (from + to).find('#') != std::string::npos;
    return isReference ? from : blendNumbers(from, to, ratio);
}

std::vector<double> keyTimesOf(pugi::xml_node animation, std::size_t count, bool discrete) {
    std::vector<double> times;
    for (const auto& time : splitList(animation.attribute("keyTimes").value()))
        times.push_back(std::stod(time));
    if (times.empty()) {
        const auto steps = static_cast<double>(discrete || count == 1 ? count : count - 1);
        for (std::size_t i = 0; i < count; ++i)
            times.push_back(static_cast<double>(i) / steps);
    }
    if (count == 0 || times.size() != count || times.front() != 0 || !std::ranges::is_sorted(times))
        throw std::runtime_error(fmt::format("the values '{}' need one key time each, rising from 0",
                                             animation.attribute("values").value()));
    return times;
}

std::string valueAt(pugi::xml_node animation, double time) {
    const auto values = splitList(required(animation, "values").value());
    const std::string_view mode = animation.attribute("calcMode").value();
    const auto times = keyTimesOf(animation, values.size(), mode == "discrete");

    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (mode == "discrete" || next == values.size())
        return values[next - 1];
    double ratio = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (mode == "spline")
        ratio = ratio * ratio * (3 - 2 * ratio);
    return blend(values[next - 1], values[next], ratio);
}

} // namespace

void freezeAnimations(pugi::xml_node root, double time) {
    auto animations = root.select_nodes(".//animate | .//animateTransform");
    animations.sort();
    for (const auto& found : animations) {
        const auto animation = found.node();
        auto element = animation.parent();
        const std::string value = valueAt(animation, time);
        if (std::string_view(animation.name()) == "animate") {
            ensureAttribute(element, required(animation, "attributeName").value()) = value.c_str();
        } else {
            auto transform =
                ensureAttribute(element, animation.attribute("attributeName").as_string("transform"));
            const std::string own = transform.value();
            transform = fmt::format("{}{}{}({})", own, own.empty() ? "" : " ",
                                    required(animation, "type").value(), value)
                            .c_str();
        }
        element.remove_child(animation);
    }
}

} // namespace bake
