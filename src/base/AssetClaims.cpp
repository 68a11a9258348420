#include "base/AssetClaims.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <sys/stat.h>

#include <array>
#include <fstream>

#include "base/Report.h"

namespace {

// Deflate, which PNG's pixels are packed with, shrinks data 1032 times at most.
constexpr std::uint64_t kDeflateLargestRatio = 1032;
// The most samples per channel one byte of a compressed sound can give back:
// Vorbis packs at most 4096 per packet and an Ogg page carries at most one
// packet per byte; a FLAC frame of 65535 samples takes at least 8 bytes.
constexpr std::uint64_t kVorbisSamplesPerByte = 4096;
constexpr std::uint64_t kFlacSamplesPerByte = 8192;

std::uint64_t fileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// Reads `count` bytes at `offset`; false when the file is shorter.
bool readAt(std::ifstream& file, std::uint64_t offset, unsigned char* into, std::size_t count) {
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return file.gcount() == static_cast<std::streamsize>(count);
}

std::uint32_t littleEndian(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t bigEndian(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

bool startsWith(const unsigned char* bytes, const char* magic, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] != static_cast<unsigned char>(magic[i])) return false;
    return true;
}

bool damaged(const std::string& path, const std::string& why) {
    reportProblem(path + ": damaged: " + why + "; the game goes on without it");
    return false;
}

// A WAV's samples are its data chunk, which must fit in the rest of the file.
bool wavHoldsWhatItClaims(const std::string& path, std::ifstream& file, std::uint64_t size) {
    std::uint64_t offset = 12;  // past "RIFF", its length and "WAVE"
    unsigned char chunk[8];
    while (readAt(file, offset, chunk, sizeof chunk)) {
        const std::uint64_t length = littleEndian(chunk + 4), start = offset + sizeof chunk;
        if (startsWith(chunk, "data", 4)) {
            if (length <= size - start) return true;
            return damaged(path, "its data chunk claims " + std::to_string(length) + " bytes, the file holds " +
                                     std::to_string(size - start) + " after it");
        }
        offset = start + length + (length & 1);  // chunks keep an even length
    }
    return true;  // no data chunk: the decoder refuses it
}

// A compressed sound's sample count, as its decoder will reserve it, against
// the most its bytes can unpack to.
bool compressedHoldsWhatItClaims(const std::string& path, std::uint64_t size, std::uint64_t samplesPerByte) {
    sf::InputSoundFile sound;
    if (!sound.openFromFile(path)) return true;  // the decoder says why
    const std::uint64_t most = size * samplesPerByte * sound.getChannelCount();
    if (sound.getSampleCount() <= most) return true;
    return damaged(path, "it claims " + std::to_string(sound.getSampleCount()) + " samples, more than its " +
                             std::to_string(size) + " bytes can hold");
}

}  // namespace

bool pictureHoldsWhatItClaims(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 26> head{};  // signature, then the IHDR chunk up to its colour type
    if (!readAt(file, 0, head.data(), head.size()) || !startsWith(head.data(), "\x89PNG\r\n\x1a\n", 8) ||
        !startsWith(head.data() + 12, "IHDR", 4))
        return true;
    const std::uint64_t width = bigEndian(&head[16]), height = bigEndian(&head[20]);
    if (width > kLargestPictureSide || height > kLargestPictureSide)
        return damaged(path, "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels, more than " + std::to_string(kLargestPictureSide) + " a side");
    const unsigned int channelsOfType[7] = {1, 0, 3, 1, 2, 0, 4};  // grey, -, RGB, palette, grey+alpha, -, RGBA
    const unsigned int channels = head[25] < 7 ? channelsOfType[head[25]] : 0;
    const std::uint64_t packed = height * ((width * channels * head[24] + 7) / 8);
    const std::uint64_t size = fileSize(path);
    if (packed <= size * kDeflateLargestRatio) return true;
    return damaged(path, "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels, more than its " + std::to_string(size) + " bytes can hold");
}

bool soundHoldsWhatItClaims(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 12> head{};
    if (!readAt(file, 0, head.data(), head.size())) return true;
    const std::uint64_t size = fileSize(path);
    if (startsWith(head.data(), "RIFF", 4) && startsWith(head.data() + 8, "WAVE", 4))
        return wavHoldsWhatItClaims(path, file, size);
    if (startsWith(head.data(), "OggS", 4)) return compressedHoldsWhatItClaims(path, size, kVorbisSamplesPerByte);
    if (startsWith(head.data(), "fLaC", 4)) return compressedHoldsWhatItClaims(path, size, kFlacSamplesPerByte);
    return true;
}
