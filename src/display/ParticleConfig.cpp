/*
 * Reads a particle description from XML into a `ParticleConfig`. `parse` checks the two values
 * that emission depends on, then fills the rest through `PexReader`, whose helpers all come down
 * to `number`. Angles are turned from degrees to radians on the way, and other values are taken as
 * they stand.
 */
#include "display/ParticleSystem.h"
#include "display/Xml.h"

#include <numbers>

namespace display {
namespace {

using Varied = ParticleConfig::Varied;

/// The blend factor, as OpenGL numbers it, that keeps all of what lies beneath.
constexpr int BLEND_ONE = 1;

// `root_` is a handle into `document_` and is initialised by parsing into it, so `document_` has
// to stay declared first.
class PexReader {
public:
    explicit PexReader(std::string_view xml) : root_(parseXml(document_, xml, "particleEmitterConfig")) {}

    // pugixml answers a missing element or attribute with an empty handle, which reads as 0, so
    // whatever a description leaves out becomes 0.
    double number(const std::string& element, const char* attribute = "value") const {
        return root_.child(element.c_str()).attribute(attribute).as_double();
    }

    Point point(const std::string& element) const { return {number(element, "x"), number(element, "y")}; }
    Varied varied(const std::string& element) const {
        return {number(element), number(element + "Variance")};
    }

    // The variance is in degrees too, so both are scaled: 90 with a variance of 45 becomes about
    // 1.571 and 0.785.
    Varied angle(const std::string& element) const {
        constexpr double DEGREE = std::numbers::pi / 180;
        const auto [value, variance] = varied(element);
        return {value * DEGREE, variance * DEGREE};
    }

    ParticleConfig::VariedColor color(const std::string& element) const {
        const auto channel = [&](const char* name) {
            return Varied{number(element, name), number(element + "Variance", name)};
        };
        return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
    }

private:
    pugi::xml_document document_;
    pugi::xml_node root_;
};

} // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml) {
    constexpr double MOST_PARTICLES = 10'000;
    const PexReader pex(xml);
    const double count = pex.number("maxParticles");
    // Negated as a whole so that a NaN fails as well, since comparisons with it are false. A
    // missing life span reads as 0 and is refused. A count of 250.7 passes and is cut to 250
    // below.
    if (!(count >= 1 && count <= MOST_PARTICLES && pex.number("particleLifeSpan") > 0))
        throw std::runtime_error("an emitter needs 1 to 10000 particles and a life span");

    // The life span and the accelerations are put together by hand, because their variance
    // elements are not named as `varied` would look for them.
    return {
        .maxParticles = static_cast<int>(count),
        .sourcePositionVariance = pex.point("sourcePositionVariance"),
        .lifespan = pex.number("particleLifeSpan"),
        .lifespanVariance = pex.number("particleLifespanVariance"),
        .startSize = pex.number("startParticleSize"),
        .startSizeVariance = pex.number("startParticleSizeVariance"),
        .endSize = pex.number("finishParticleSize"),
        .endSizeVariance = pex.number("finishParticleSizeVariance"),
        .angle = pex.angle("angle"),
        .startRotation = pex.angle("rotationStart"),
        .endRotation = pex.angle("rotationEnd"),
        .startColor = pex.color("startColor"),
        .endColor = pex.color("finishColor"),
        .additive = pex.number("blendFuncDestination") == BLEND_ONE,
        .speed = pex.varied("speed"),
        .gravity = pex.point("gravity"),
        .radialAcceleration = {pex.number("radialAcceleration"), pex.number("radialAccelVariance")},
        .tangentialAcceleration = {pex.number("tangentialAcceleration"),
                                   pex.number("tangentialAccelVariance")},
        .radial = pex.number("emitterType") == 1,
        .startRadius = pex.varied("maxRadius"),
        .endRadius = pex.varied("minRadius"),
        .turnPerSecond = pex.angle("rotatePerSecond"),
    };
}

} // namespace display
