#pragma once

#include <cstdint>
#include <string>

// A damaged picture or sound file can claim far more than it holds: a WAV
// whose data chunk says 4 GB, an OGG whose last page counts billions of
// samples, a PNG whose header says 60000 x 60000 pixels. The decoders believe
// the claim and reserve all of it before they read a sample. These checks
// read only the header, weigh what it claims against the file's real size,
// and report a file that claims more than it can hold in one line; the caller
// goes on without it. A file whose format they do not know passes: the
// decoder judges it.

// The longest side of a picture: twice the game's largest sheet, and as large
// as a texture many OpenGL drivers take.
constexpr std::uint32_t kLargestPictureSide = 8192;

// True unless the picture file at `path` claims more pixels than it can hold.
bool pictureHoldsWhatItClaims(const std::string& path);
// True unless the sound file at `path` claims more samples than it can hold.
bool soundHoldsWhatItClaims(const std::string& path);
