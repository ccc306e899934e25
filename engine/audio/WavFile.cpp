/*
 * Converts between 16-bit PCM WAVE bytes and mono float samples. Reading loads the whole file,
 * checks the RIFF header, lets findChunks locate the format and the data, and then averages the
 * channels of each frame. Writing builds the header and samples in memory and stores them in one
 * go. Numbers are assembled byte by byte, lowest byte first, so the result does not depend on the
 * machine's byte order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace hc {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBits = 16;
constexpr float kFullScale = 32767.0f;

std::uint32_t readU32(const std::uint8_t* p) {
  // The top byte is widened to unsigned first, since shifting it by 24 as an int could run into
  // the sign bit. The lower three fit in an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

struct Format {
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
};

// Walks the chunks after the RIFF header; fills the format and points at the data.
std::string findChunks(const std::vector<std::uint8_t>& bytes, Format& format, std::size_t& dataAt,
                       std::size_t& dataSize) {
  bool haveFormat = false;
  // Starts after the 12 bytes of "RIFF", size and "WAVE"; each turn needs a full 8-byte chunk
  // header.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = readU32(&bytes[at + 4]);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the file, so the subtraction cannot wrap, whatever size
    // claims. Later reads inside the chunk rely on this check.
    if (size > bytes.size() - body) return "a chunk runs past the end of the file";
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
      if (size < 16) return "the format chunk is too short";
      // Within the format chunk the encoding is at offset 0, channels at 2, the rate at 4 and bits
      // per sample at 14, which is why 16 bytes are required above.
      if (readU16(&bytes[body]) != kPcm || readU16(&bytes[body + 14]) != kBits)
        return "not 16-bit PCM";
      format.channels = readU16(&bytes[body + 2]);
      format.rate = readU32(&bytes[body + 4]);
      if (format.channels < 1 || format.channels > 2 || format.rate == 0)
        return "needs one or two channels and a sample rate";
      haveFormat = true;
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      if (!haveFormat) return "the data comes before the format";
      dataAt = body;
      dataSize = size;
      return "";
    }
    // A chunk of 3 bytes therefore moves the walk on by 8 + 3 + 1 = 12.
    at = body + size + (size & 1u);  // chunks are padded to an even length
  }
  return "no sound data";
}

}  // namespace

std::optional<SampleBuffer> WavFile::read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(&bytes[8], "WAVE", 4) != 0) {
    error = "not a WAVE file";
    return std::nullopt;
  }
  Format format;
  std::size_t dataAt = 0, dataSize = 0;
  // On success this also empties any earlier text in error.
  error = findChunks(bytes, format, dataAt, dataSize);
  if (!error.empty()) return std::nullopt;
  SampleBuffer sound;
  sound.rate = static_cast<int>(format.rate);
  // Rounds down, so an incomplete last frame is ignored: 10 bytes of stereo give 2 frames.
  const std::size_t frames = dataSize / (2u * format.channels);
  sound.samples.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    float sum = 0.0f;
    for (std::size_t c = 0; c < format.channels; ++c) {
      const auto raw =
          static_cast<std::int16_t>(readU16(&bytes[dataAt + 2 * (f * format.channels + c)]));
      sum += static_cast<float>(raw) / kFullScale;
    }
    // The lowest sample, -32768, divides to slightly below -1, hence the clamp.
    sound.samples[f] = std::clamp(sum / static_cast<float>(format.channels), -1.0f, 1.0f);
  }
  return sound;
}

bool WavFile::write(const std::filesystem::path& file, const SampleBuffer& sound) {
  const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::vector<std::uint8_t> out;
  putTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  putU32(out, 36 + dataSize);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, 16);
  putU16(out, kPcm);
  putU16(out, 1);
  putU32(out, static_cast<std::uint32_t>(sound.rate));
  // Bytes per second, then bytes per frame below: one channel of 2 bytes.
  putU32(out, static_cast<std::uint32_t>(sound.rate) * 2);
  putU16(out, 2);
  putU16(out, kBits);
  putTag(out, "data");
  putU32(out, dataSize);
  // Clamping first keeps the rounded value within 16 bits: 1.5 is stored as 32767 and -1 as
  // -32767.
  for (float s : sound.samples)
    putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                    std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale))));
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A failed open leaves the stream in a failed state, so the write does nothing and this gives
  // false.
  return static_cast<bool>(f);
}

}  // namespace hc
