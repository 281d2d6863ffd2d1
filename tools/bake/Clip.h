#pragma once

#include "Files.h"
#include "Process.h"

#include <utility>

namespace bake {

/// Stereo audio at the mixer's rate. Times are in seconds, levels in decibels below full scale.
class Clip {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    Clip() = default;
    explicit Clip(std::vector<float> interleaved) : samples_(std::move(interleaved)) {}

    /// Reads any input of sox (a file, or "-n" for none) through a chain of its effects.
    static Clip fromSox(const Words& input, const Words& effects);

    const std::vector<float>& samples() const { return samples_; }
    double duration() const;
    double peak() const;

    /// The RMS level of the loudest `window` seconds. A fifth of a second is about what the ear goes by.
    double loudness(double window = 0.2) const;

    /// The integrated loudness in LUFS, by which a long sound such as a tune is heard: the K-weighted level
    /// of its 400 ms blocks, every 100 ms, leaving out those under -70 LUFS and then those 10 LU under the
    /// rest. A clip shorter than a block is one block, filled out with silence. -inf for silence.
    double integratedLoudness() const;

    void amplify(double decibels);

    /// Adds `other`, starting at `time`, and grows as needed.
    void mix(const Clip& other, double time);

    /// Cuts to `length` and lays what rings on beyond it over the start, so that the clip loops seamlessly.
    void foldIntoLoop(double length);

    /// When the part starts and ends that is loud enough to hear beside the peak.
    std::pair<double, double> audible() const;

    /// Cuts off what is too quiet to hear at both ends, and all beyond `maxLength`, with a short fade-out.
    void trim(double maxLength);

    Clip through(const Words& soxEffects) const;
    void saveAsOgg(const fs::path& file) const;

private:
    /// The first audible sample and the one after the last, both at the start of a frame.
    std::pair<std::size_t, std::size_t> audibleSamples() const;
    void saveRaw(const fs::path& file) const;

    std::vector<float> samples_;
};

} // namespace bake
