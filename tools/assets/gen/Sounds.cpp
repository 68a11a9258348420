#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;

// A small fixed-seed generator, so that every build makes the same noise.
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed) : state(seed) {}
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

std::vector<sf::Int16> toSamples(const std::vector<double>& wave, double gain) {
    std::vector<sf::Int16> out(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i)
        out[i] = static_cast<sf::Int16>(std::lround(std::clamp(wave[i] * gain, -1.0, 1.0) * 32767.0));
    return out;
}

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Note names like "A4", "G#5", "C6".
int midiNote(const std::string& name) {
    static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int note = offsets[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++note;
        ++i;
    }
    const int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + note;
}

struct Note {
    int midi;
    int start;   // in eighths
    int length;  // in eighths
};

// A line of eighth notes: a note name starts a note, '.' holds the one
// before, '-' is a rest.
std::vector<Note> parseLine(const std::string& text) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    int at = 0;
    while (in >> token) {
        if (token == "|") continue;
        if (token == ".") {
            if (!notes.empty() && notes.back().start + notes.back().length == at) ++notes.back().length;
        } else if (token != "-") {
            notes.push_back({midiNote(token), at, 1});
        }
        ++at;
    }
    return notes;
}

// Adds a note with a short attack and a release that ends with the note, so
// that the wave is silent at every note's end.
template <typename Wave>
void addNote(std::vector<double>& out, double startSec, double lengthSec, double volume, double decay, Wave wave) {
    const std::size_t begin = static_cast<std::size_t>(startSec * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(lengthSec * kSampleRate);
    const double attack = 0.004 * kSampleRate, release = 0.02 * kSampleRate;
    for (std::size_t i = 0; i < count && begin + i < out.size(); ++i) {
        double env = std::min(1.0, i / attack) * std::min(1.0, (count - i) / release);
        env *= std::exp(-decay * i / kSampleRate);
        out[begin + i] += volume * env * wave(static_cast<double>(i) / kSampleRate);
    }
}

double square(double phase, double duty) { return std::fmod(phase, 1.0) < duty ? 1.0 : -1.0; }
double triangle(double phase) {
    const double p = std::fmod(phase, 1.0);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

}  // namespace

std::vector<sf::Int16> sound() {
    // A soft scuff: low-passed noise over a short low thump.
    const std::size_t n = kSampleRate * 9 / 100;
    std::vector<double> wave(n);
    Noise noise(7);
    double lp = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        lp += 0.18 * (noise.next() - lp);
        const double env = std::min(1.0, t / 0.003) * std::exp(-t * 55);
        const double thump = std::sin(2 * kPi * 95 * t) * std::exp(-t * 70);
        const double fadeOut = std::min(1.0, (n - i) / (0.01 * kSampleRate));
        wave[i] = (lp * 1.6 * env + thump * 0.5 * std::min(1.0, t / 0.002)) * fadeOut;
    }
    return toSamples(wave, 0.7);
}

std::vector<sf::Int16> explosionSound() {
    // A burst of noise whose brightness falls away, over a deep boom.
    const std::size_t n = kSampleRate * 14 / 10;
    std::vector<double> wave(n);
    Noise noise(1234);
    double lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cutoff = 0.5 * std::exp(-t * 3.0) + 0.02;
        lp += cutoff * (noise.next() - lp);
        lp2 += cutoff * (lp - lp2);
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 3.2);
        const double boom = std::sin(2 * kPi * (60 * t - 12 * t * t)) * std::exp(-t * 4.0);
        const double fadeOut = std::min(1.0, (n - i) / (0.05 * kSampleRate));
        wave[i] = (lp2 * 3.2 * env + boom * 0.6 * std::min(1.0, t / 0.003)) * fadeOut;
    }
    return toSamples(wave, 0.7);
}

std::vector<sf::Int16> musicLoop() {
    const double eighth = 0.25;  // 120 beats a minute
    const int bars = 16;
    std::vector<double> wave(static_cast<std::size_t>(bars * 8 * eighth * kSampleRate), 0.0);

    // The tune: A minor, a question of eight bars and an answer of eight.
    const std::string lead =
        "A4 . C5 . E5 . A5 . | G5 . F5 . E5 . C5 . | E5 . G5 . C6 . G5 E5 | D5 . . . B4 . D5 . | "
        "A4 . C5 . E5 . A5 . | C6 . A5 . F5 . A5 . | G5 . E5 . D5 . C5 B4 | B4 . G#4 . E4 . - - | "
        "A5 . . G5 F5 . E5 . | D5 . . E5 F5 . G5 . | E5 . . D5 C5 . B4 . | A4 . C5 . E5 . . . | "
        "F5 . E5 . D5 . F5 . | B5 . A5 . G5 . D5 . | C6 . B5 . A5 . E5 . | G#5 . . . B5 . . - ";
    // One chord root per bar for the bass and the arpeggio.
    const std::string roots = "A2 F2 C3 G2 A2 F2 G2 E2 F2 G2 E2 A2 D3 G2 A2 E2";
    const int chordThirds[16] = {3, 4, 4, 4, 3, 4, 4, 4, 4, 4, 3, 3, 3, 4, 3, 4};

    for (const Note& note : parseLine(lead)) {
        const double hz = midiHz(note.midi);
        addNote(wave, note.start * eighth, note.length * eighth - 0.02, 0.22, 1.2, [hz](double t) {
            const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.2);
            return square(hz * vibrato * t, 0.5) * 0.7 + square(hz * t * 2.0, 0.25) * 0.15;
        });
    }

    std::istringstream rootStream(roots);
    std::string rootName;
    for (int bar = 0; bar < bars && rootStream >> rootName; ++bar) {
        const int root = midiNote(rootName);
        // Bass: root, octave, fifth, octave on the eighths.
        const int bassPattern[8] = {0, 12, 7, 12, 0, 12, 7, 12};
        for (int e = 0; e < 8; ++e) {
            const double hz = midiHz(root + bassPattern[e]);
            addNote(wave, (bar * 8 + e) * eighth, eighth - 0.03, 0.30, 2.0, [hz](double t) { return triangle(hz * t); });
        }
        // A quiet broken chord in sixteenths, an octave up.
        const int chord[4] = {12, 12 + chordThirds[bar], 19, 24};
        for (int s = 0; s < 16; ++s) {
            const double hz = midiHz(root + 12 + chord[s % 4]);
            addNote(wave, (bar * 16 + s) * eighth / 2, eighth / 2 - 0.025, 0.06, 6.0, [hz](double t) { return square(hz * t, 0.125); });
        }
        // Drums: kick on 1 and 3, snare on 2 and 4, a closed hat on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            const double at = (bar * 8 + beat * 2) * eighth;
            if (beat % 2 == 0) {
                addNote(wave, at, 0.16, 0.45, 18.0, [](double t) { return std::sin(2 * kPi * (110 * t - 160 * t * t)); });
            } else {
                auto noise = std::make_shared<Noise>(static_cast<std::uint32_t>(bar * 4 + beat + 99));
                addNote(wave, at, 0.14, 0.20, 22.0, [noise](double) { return noise->next(); });
            }
            auto hat = std::make_shared<Noise>(static_cast<std::uint32_t>(bar * 4 + beat + 5000));
            double last = 0;
            addNote(wave, at + eighth, 0.05, 0.10, 60.0, [hat, last](double) mutable {
                const double v = hat->next();
                const double high = v - last;
                last = v;
                return high;
            });
        }
    }
    return toSamples(wave, 0.7);
}
