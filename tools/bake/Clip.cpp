/*
 * Holds sound as interleaved floats in memory, and measures, mixes and cuts it there. Decoding,
 * effects and encoding are left to sox and oggenc, which run as separate processes and exchange
 * raw samples with this code through scratch files. Lengths in seconds are turned into whole
 * frames before they become sample counts, so that left and right do not change places.
 */
#include "Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace bake {
namespace {

/// -R makes noise the same in every bake.
const Words SOX = {"sox", "-R", "-V1"};
// Raw files have no header, so this must be given wherever sox reads or writes one, and must match
// the floats in memory.
const Words RAW_FORMAT = {
    "-t", "f32", "-r", std::to_string(Clip::RATE), "-c", std::to_string(Clip::CHANNELS)};

// Rounds to frames first, so the result is a multiple of CHANNELS: 0.25 s is 11025 frames or 22050
// samples. `seconds` must not be negative, as the result is unsigned.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * Clip::RATE)) * Clip::CHANNELS;
}

// Full scale, 1, gives 0 dB and 0.5 about -6; silence gives -inf, which toAmplitude turns back
// into 0.
double toDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double toAmplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// A second-order filter in direct form I, of coefficients normalised by a0.
struct Biquad {
    double b0, b1, b2, a1, a2;
    // The last two inputs and outputs. As the filter remembers them, each channel needs one of its
    // own.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// The two stages of K-weighting, a high shelf of about +4 dB for the head and a high-pass under 40 Hz, made
/// for our rate from their analogue prototypes: the corners, gain and Q that give the standard's own filters
/// at 48 kHz.
std::pair<Biquad, Biquad> kWeighting() {
    // The tangent makes up for the way the bilinear transform squeezes frequencies, so that the
    // corners land where they should.
    const auto warped = [](double frequency) { return std::tan(std::numbers::pi * frequency / Clip::RATE); };

    const double k = warped(1681.974450955533);
    const double q = 0.7071752369554196;
    const double high = toAmplitude(3.999843853973347);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    const Biquad shelf = {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0,
                          (high - band * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

    const double kh = warped(38.13547087602444);
    const double qh = 0.5003270373238773;
    const double ah = 1 + kh / qh + kh * kh;
    // The standard's second stage has 1, -2, 1 as its numerator, so these are not divided by `ah`.
    const Biquad highPass = {1, -2, 1, 2 * (kh * kh - 1) / ah, (1 - kh / qh + kh * kh) / ah};
    return {shelf, highPass};
}

// The offset cancels the gain of K-weighting near 1 kHz. A mean of 0 gives -inf, which passes no
// gate.
double lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(meanSquare);
}

} // namespace

Clip Clip::fromSox(const Words& input, const Words& effects) {
    const ScratchFolder scratch;
    run(SOX + input + RAW_FORMAT + Words{scratch / "out"} + effects);
    const std::string bytes = readFile(scratch / "out");
    // Bytes at the end that do not fill a float are dropped.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Clip(std::move(samples));
}

double Clip::duration() const {
    return static_cast<double>(samples_.size()) / (RATE * CHANNELS);
}

double Clip::peak() const {
    float highest = 0;
    for (const float sample : samples_)
        highest = std::max(highest, std::abs(sample));
    return toDecibels(highest);
}

// Slides a window over the samples, adding the newest square and taking off the one that falls
// out; 0.2 s is 17640 samples. The sum is divided by the full window even before that is filled,
// so a shorter clip counts as padded with silence.
double Clip::loudness(double window) const {
    const std::size_t size = samplesIn(window);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        if (i >= size)
            energy -= samples_[i - size] * samples_[i - size];
        highest = std::max(highest, energy);
    }
    return toDecibels(std::sqrt(highest / static_cast<double>(size)));
}

double Clip::integratedLoudness() const {
    // The running sum of the K-weighted energy of every frame, over both channels, which weigh the same.
    const std::size_t frames = samples_.size() / CHANNELS;
    // energy[n] is the sum of the first n frames, so any block is the difference of two entries.
    std::vector<double> energy(frames + 1);
    std::array<std::pair<Biquad, Biquad>, CHANNELS> filters;
    filters.fill(kWeighting());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double sum = 0;
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            auto& [shelf, highPass] = filters[channel];
            const double weighted = highPass(shelf(samples_[frame * CHANNELS + channel]));
            sum += weighted * weighted;
        }
        energy[frame + 1] = energy[frame] + sum;
    }

    constexpr std::size_t BLOCK = RATE * 4 / 10;
    constexpr std::size_t STEP = BLOCK / 4;
    std::vector<double> blocks;
    // A second of sound, 44100 frames, has 7 blocks, starting at 0, 4410 and so on up to 26460.
    // The test for 0 gives a clip shorter than a block its single one.
    for (std::size_t start = 0; start == 0 || start + BLOCK <= frames; start += STEP) {
        const std::size_t end = std::min(start + BLOCK, frames);
        blocks.push_back((energy[end] - energy[start]) / BLOCK);
    }

    // Averages energies, not decibels, and returns 0 if no block passes.
    const auto gatedMean = [&](double threshold) {
        double sum = 0;
        std::size_t count = 0;
        for (const double block : blocks)
            if (lufs(block) > threshold) {
                sum += block;
                ++count;
            }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    constexpr double ABSOLUTE_GATE = -70;
    constexpr double RELATIVE_GATE = -10;
    // The second gate depends on the mean of the first: at -20 LUFS it lies at -30. It cannot shut
    // out everything, since the loudest block is at least as loud as the mean.
    const double audible = gatedMean(ABSOLUTE_GATE);
    return audible == 0 ? -std::numeric_limits<double>::infinity()
                        : lufs(gatedMean(lufs(audible) + RELATIVE_GATE));
}

void Clip::amplify(double decibels) {
    const auto factor = static_cast<float>(toAmplitude(decibels));
    for (float& sample : samples_)
        sample *= factor;
}

// Samples are simply added and may go beyond full scale; nothing is clamped here.
void Clip::mix(const Clip& other, double time) {
    const std::size_t start = samplesIn(time);
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i)
        samples_[start + i] += other.samples_[i];
}

// In a loop of 2 s, 176400 samples, sample 176500 is added to sample 100. A tail longer than the
// loop wraps round repeatedly, and a shorter clip is filled up with silence. `length` must come to
// at least one frame, as the remainder divides by it.
void Clip::foldIntoLoop(double length) {
    std::vector<float> loop(samplesIn(length));
    for (std::size_t i = 0; i < samples_.size(); ++i)
        loop[i % loop.size()] += samples_[i];
    samples_ = std::move(loop);
}

std::pair<std::size_t, std::size_t> Clip::audibleSamples() const {
    // 48 dB down is a factor of about 0.004, so a peak of 0.5 puts the floor near 0.002.
    const double floor = toAmplitude(peak() - 48);
    const auto isAudible = [&](float sample) { return std::abs(sample) > floor; };
    const std::size_t first = std::ranges::find_if(samples_, isAudible) - samples_.begin();
    const std::size_t end = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(), isAudible);
    // Widens to whole frames: a first of 7 becomes 6, an end of 11 becomes 12. In silence nothing
    // is found, `first` is the size and `end` is 0, and the maximum makes that an empty range.
    return {first / CHANNELS * CHANNELS, std::max(first, end + end % CHANNELS)};
}

std::pair<double, double> Clip::audible() const {
    const auto [first, end] = audibleSamples();
    constexpr double SAMPLES_A_SECOND = RATE * CHANNELS;
    return {static_cast<double>(first) / SAMPLES_A_SECOND, static_cast<double>(end) / SAMPLES_A_SECOND};
}

void Clip::trim(double maxLength) {
    const auto [first, end] = audibleSamples();
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(first));
    samples_.resize(std::min(end - first, samplesIn(maxLength)));

    // At most a quarter of the clip, so that short sounds keep their body: 0.4 s fades over its
    // last 0.1 s.
    const std::size_t fade = std::min(samples_.size() / 4, samplesIn(0.25));
    // Counts back from the end, so the last sample is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i)
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

Clip Clip::through(const Words& soxEffects) const {
    if (soxEffects.empty())
        return *this;
    const ScratchFolder scratch;
    saveRaw(scratch / "in");
    return fromSox(RAW_FORMAT + Words{scratch / "in"}, soxEffects);
}

// Goes through a 24-bit WAV file, which oggenc can read. The fixed serial number replaces a random
// one, so equal samples give equal files.
void Clip::saveAsOgg(const fs::path& file) const {
    const ScratchFolder scratch;
    saveRaw(scratch / "in");
    run(SOX + RAW_FORMAT + Words{scratch / "in", "-b", "24", "-t", "wavpcm", scratch / "in.wav"});
    fs::create_directories(file.parent_path());
    run({"oggenc", "--quiet", "--quality", "5", "--serial", "1", "--output", file, scratch / "in.wav"});
}

// Writes the floats as they lie in memory, which is how fromSox reads them back.
void Clip::saveRaw(const fs::path& file) const {
    writeFile(file, {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
}

} // namespace bake
