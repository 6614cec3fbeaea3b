// Writes the program's default cue sounds into the folder given as the only argument:
// 16-bit mono PCM, short and easy to tell apart.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kLevel = 0.5;          // of full scale, to leave room on any mixer
constexpr double kFadeSeconds = 0.005;  // soft edges so tones start and end without clicks

using Samples = std::vector<double>;

// A tone whose pitch moves linearly from `fromHz` to `toHz`, faded in and out.
Samples sweep(double seconds, double fromHz, double toHz) {
    const int count = int(seconds * kSampleRate);
    const int fade = int(kFadeSeconds * kSampleRate);
    Samples out(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double hz = fromHz + (toHz - fromHz) * i / count;
        phase += 2 * std::numbers::pi * hz / kSampleRate;
        const double edge = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        out[i] = std::sin(phase) * edge;
    }
    return out;
}

Samples tone(double seconds, double hz) {
    return sweep(seconds, hz, hz);
}

Samples silence(double seconds) {
    return Samples(int(seconds * kSampleRate), 0.0);
}

Samples join(std::initializer_list<Samples> parts) {
    Samples out;
    for (const Samples& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A short knock: a high tone that dies away fast.
Samples click() {
    const int count = int(0.04 * kSampleRate);
    Samples out(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        out[i] = std::sin(2 * std::numbers::pi * 2000 * t) * std::exp(-t / 0.006);
    }
    return out;
}

// Two tones taking turns, like a bedside alarm.
Samples alarm() {
    Samples out;
    for (int beat = 0; beat < 10; ++beat) {
        const Samples part = tone(0.25, beat % 2 == 0 ? 880 : 660);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, std::uint16_t(value & 0xFFFF));
    put16(out, std::uint16_t(value >> 16));
}

bool writeWave(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);  // bytes a second
    put16(out, 2);                // bytes a frame
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double sample : samples) {
        put16(out, std::uint16_t(std::int16_t(std::lround(sample * kLevel * 32767))));
    }
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cue_generator <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const std::pair<const char*, Samples> cues[] = {
        {"start.wav", sweep(0.35, 440, 880)},
        {"pause.wav", sweep(0.35, 880, 440)},
        {"warning.wav", join({tone(0.15, 1000), silence(0.1), tone(0.15, 1000)})},
        {"tick.wav", click()},
        {"alarm.wav", alarm()},
    };
    for (const auto& [name, samples] : cues) {
        if (!writeWave(folder / name, samples)) {
            std::cerr << "cue_generator: cannot write " << (folder / name) << '\n';
            return 1;
        }
    }
    return 0;
}
