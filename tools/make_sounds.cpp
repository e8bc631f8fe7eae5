// make-sounds: synthesises the game's four sound effects as WAV files.
//
//   make-sounds <output-dir>
//
// writes MachineGun.wav, Rocket.wav, Laser.wav and Breach.wav (PCM, 16-bit, mono, 44100 Hz)
// into <output-dir>. The noise comes from a fixed-seed generator, so every run
// writes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double PEAK = 0.7; // of full scale

using Samples = std::vector<double>;

// xorshift32: small, fast and the same everywhere.
class Noise {
public:
  explicit Noise(std::uint32_t seed) : state(seed) {}
  // A value in [-1, 1).
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1.0;
  }

private:
  std::uint32_t state;
};

std::size_t sampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

// Takes out any slow drift away from zero.
void removeDc(Samples &s) {
  const double r = 0.995;
  double lastIn = 0, lastOut = 0;
  for (double &x : s) {
    const double out = x - lastIn + r * lastOut;
    lastIn = x;
    lastOut = out;
    x = out;
  }
}

// Scales to the common peak and fades both ends so nothing clicks.
void finish(Samples &s) {
  double peak = 0;
  for (double x : s)
    peak = std::max(peak, std::fabs(x));
  if (peak > 0)
    for (double &x : s)
      x *= PEAK / peak;
  const std::size_t fadeIn = sampleCount(0.002), fadeOut = sampleCount(0.010);
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < fadeIn && i < n; ++i)
    s[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
  for (std::size_t i = 0; i < fadeOut && i < n; ++i)
    s[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
}

// A burst of five shots: short noise cracks over a low thump.
Samples machineGun() {
  const double interval = 0.075, shotLength = 0.07;
  const int shots = 5;
  Samples s(sampleCount(interval * (shots - 1) + shotLength + 0.02), 0.0);
  Noise noise(0x6d61636bu);
  for (int shot = 0; shot < shots; ++shot) {
    const double loudness = 0.8 + 0.2 * std::fabs(noise.next());
    const std::size_t start = sampleCount(interval * shot);
    double smooth = 0;
    for (std::size_t i = 0; i < sampleCount(shotLength); ++i) {
      const double t = static_cast<double>(i) / SAMPLE_RATE;
      smooth += 0.45 * (noise.next() - smooth); // gentle low-pass
      const double crack = smooth * std::exp(-t / 0.010);
      const double thump = 0.6 * std::sin(2 * PI * 110 * t) * std::exp(-t / 0.018);
      s[start + i] += loudness * (crack + thump);
    }
  }
  removeDc(s);
  finish(s);
  return s;
}

// A whoosh: noise through a band-pass filter that sweeps up and back down,
// swelling quickly and dying away slowly.
Samples rocket() {
  const double length = 0.6;
  Samples s(sampleCount(length), 0.0);
  Noise noise(0x726f636bu);
  double low = 0, band = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double sweep = std::sin(PI * std::pow(t / length, 0.7));
    const double centre = 250 + 2200 * sweep;
    const double f = 2 * std::sin(PI * centre / SAMPLE_RATE);
    const double damping = 0.7;
    const double high = noise.next() - low - damping * band;
    band += f * high;
    low += f * band;
    const double envelope = (1 - std::exp(-t / 0.05)) * std::exp(-t / 0.22);
    s[i] = envelope * (band + 0.5 * low);
  }
  removeDc(s);
  finish(s);
  return s;
}

// A zap: a tone falling from 2000 Hz to 200 Hz, with a little edge added by
// its third harmonic.
Samples laser() {
  const double length = 0.25, from = 2000, to = 200;
  Samples s(sampleCount(length), 0.0);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double frequency = from * std::pow(to / from, t / length);
    phase += 2 * PI * frequency / SAMPLE_RATE;
    const double tone = std::sin(phase) + 0.3 * std::sin(3 * phase);
    s[i] = tone * std::exp(-t / 0.1);
  }
  finish(s);
  return s;
}

// An alarm for an enemy getting through: two falling notes with a hollow, reedy edge
// (the odd harmonics of a square wave), each struck hard and dying fast.
Samples breach() {
  const struct { double start, length, frequency; } notes[] = {{0.0, 0.13, 660}, {0.15, 0.22, 440}};
  Samples s(sampleCount(0.38), 0.0);
  for (const auto &note : notes) {
    const std::size_t first = sampleCount(note.start);
    for (std::size_t i = 0; i < sampleCount(note.length) && first + i < s.size(); ++i) {
      const double t = static_cast<double>(i) / SAMPLE_RATE;
      const double phase = 2 * PI * note.frequency * t;
      const double tone = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
      const double envelope = (1 - std::exp(-t / 0.004)) * std::exp(-t / (note.length / 2.5));
      s[first + i] += tone * envelope;
    }
  }
  finish(s);
  return s;
}

void put16(std::string &out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void put32(std::string &out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::string &path, const Samples &s) {
  const std::uint16_t channels = 1, bits = 16, blockAlign = channels * bits / 8;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size()) * blockAlign;
  std::string out = "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16); // size of the format chunk
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, SAMPLE_RATE);
  put32(out, SAMPLE_RATE * blockAlign);
  put16(out, blockAlign);
  put16(out, bits);
  out += "data";
  put32(out, dataBytes);
  for (double x : s) {
    const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  file.close();
  return static_cast<bool>(file);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: make-sounds <output-dir>\n";
    return 1;
  }
  const std::string dir = argv[1];
  const struct {
    const char *name;
    Samples (*make)();
  } sounds[] = {{"MachineGun.wav", machineGun},
                {"Rocket.wav", rocket},
                {"Laser.wav", laser},
                {"Breach.wav", breach}};
  for (const auto &sound : sounds) {
    const std::string path = dir + "/" + sound.name;
    if (!writeWav(path, sound.make())) {
      std::cerr << "make-sounds: could not write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
