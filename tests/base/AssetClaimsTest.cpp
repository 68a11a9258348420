// Picture and sound files whose headers claim more than the file holds (a WAV
// data chunk of 64 MiB in a 4 KB file, an OGG whose last page counts a hundred million
// samples, a PNG of 60000 x 60000 pixels): each is said in one line and left
// out before anything is reserved for it; whole files load without a word.
#include <gtest/gtest.h>

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/AssetClaims.h"
#include "base/AssetStore.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::string scratch(const std::string& name) { return testing::TempDir() + "zorb_claims_" + name; }

Bytes readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void putLittle(Bytes& bytes, std::size_t at, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

void putBig(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * (3 - i)));
}

// A 16-bit mono WAV of `held` bytes of samples whose data chunk claims `claimed`.
Bytes wav(std::uint32_t held, std::uint32_t claimed) {
    Bytes bytes(44 + held, 0);
    const char* tags[4] = {"RIFF", "WAVE", "fmt ", "data"};
    const std::size_t at[4] = {0, 8, 12, 36};
    for (int t = 0; t < 4; ++t) std::copy(tags[t], tags[t] + 4, bytes.begin() + at[t]);
    putLittle(bytes, 4, 36 + held, 4);
    putLittle(bytes, 16, 16, 4);     // fmt length
    putLittle(bytes, 20, 1, 2);      // PCM
    putLittle(bytes, 22, 1, 2);      // mono
    putLittle(bytes, 24, 22050, 4);  // samples a second
    putLittle(bytes, 28, 44100, 4);  // bytes a second
    putLittle(bytes, 32, 2, 2);      // bytes a sample
    putLittle(bytes, 34, 16, 2);     // bits a sample
    putLittle(bytes, 40, claimed, 4);
    for (std::uint32_t i = 0; i < held; ++i) bytes[44 + i] = static_cast<unsigned char>(i * 7);
    return bytes;
}

// Half a second of a tone, as an Ogg Vorbis file of its own making.
Bytes ogg() {
    const std::string path = scratch("tone.ogg");
    {
        sf::OutputSoundFile file;
        EXPECT_TRUE(file.openFromFile(path, 22050, 1));
        std::vector<sf::Int16> samples(11025);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<sf::Int16>((i % 50) * 600 - 15000);
        file.write(samples.data(), samples.size());
    }
    return readFile(path);
}

// The Ogg page checksum (CRC-32, polynomial 0x04C11DB7, unreflected).
std::uint32_t oggChecksum(const Bytes& bytes, std::size_t from, std::size_t to) {
    std::uint32_t crc = 0;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= static_cast<std::uint32_t>(bytes[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The OGG with its last page counting `samples` samples, its checksum made right.
Bytes oggClaiming(std::uint64_t samples) {
    Bytes bytes = ogg();
    std::size_t page = bytes.size() - 4;
    while (page > 0 && !(bytes[page] == 'O' && bytes[page + 1] == 'g' && bytes[page + 2] == 'g' && bytes[page + 3] == 'S'))
        --page;
    putLittle(bytes, page + 6, samples, 8);
    putLittle(bytes, page + 22, 0, 4);
    putLittle(bytes, page + 22, oggChecksum(bytes, page, bytes.size()), 4);
    return bytes;
}

// A real picture of the game whose header says `width` x `height`.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = readFile("images/Cubo1.png");
    putBig(bytes, 16, width);
    putBig(bytes, 20, height);
    return bytes;
}

struct Damaged {
    std::string name;
    std::function<Bytes()> make;
    bool picture;
    std::string words;  // what the line says after "damaged: "
};

TEST(AssetClaims, AFileClaimingMoreThanItHoldsIsSaidInOneLineAndLeftOut) {
    const std::vector<Damaged> files = {
        {"long.wav", [] { return wav(4000, 64u << 20); }, false,
         "its data chunk claims 67108864 bytes, the file holds 4000 after it"},
        {"long.ogg", [] { return oggClaiming(100000000); }, false, "it claims 100000000 samples, more than its "},
        {"huge.png", [] { return pngClaiming(60000, 60000); }, true,
         "its header claims 60000 x 60000 pixels, more than 8192 a side"},
        {"dense.png", [] { return pngClaiming(8000, 8000); }, true, "its header claims 8000 x 8000 pixels, more than its "},
    };
    for (const Damaged& file : files) {
        const std::string path = scratch(file.name);
        writeFile(path, file.make());
        AssetStore store(true);
        testing::internal::CaptureStderr();
        if (file.picture)
            EXPECT_EQ(store.ready(path).getSize(), sf::Vector2u(0, 0)) << file.name;
        else
            EXPECT_EQ(store.sound(path), nullptr) << file.name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("zorbelline: " + path + ": damaged: " + file.words, 0), 0u) << file.name << ": " << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << file.name << ": one line, nothing else: " << said;
    }
}

TEST(AssetClaims, WholeFilesLoadWithoutAWord) {
    writeFile(scratch("whole.ogg"), ogg());
    writeFile(scratch("whole.wav"), wav(4000, 4000));
    AssetStore store(true);
    testing::internal::CaptureStderr();
    for (const std::string& path : {scratch("whole.ogg"), scratch("whole.wav"), std::string("sounds/step.wav")})
        EXPECT_NE(store.sound(path), nullptr) << path;
    EXPECT_EQ(store.sound(scratch("whole.ogg"))->getSampleCount(), 11025u);
    EXPECT_EQ(store.ready("images/girl.png").getSize(), sf::Vector2u(2048, 2552));
    EXPECT_EQ(store.ready("images/Cubo1.png").getSize(), sf::Vector2u(512, 512));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
