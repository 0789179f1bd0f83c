/*
 * Writes the buffer front to back in one pass: a 44-byte header whose sizes come from the frame
 * count, then each sample as two bytes. Nothing is patched afterwards, so FrameCount() and
 * Samples() must agree.
 */
#include "audio/synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace skarnwell {

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav(const std::string& path, const PcmBuffer& buffer) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(buffer.FrameCount() * 2);
  out << "RIFF";
  // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for
  // the data chunk's head.
  Put(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  Put(out, 16, 4);  // format chunk size
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, PcmBuffer::kSampleRate, 4);
  Put(out, PcmBuffer::kSampleRate * 2, 4);  // bytes per second
  Put(out, 2, 2);                           // bytes per frame
  Put(out, 16, 2);                          // bits per sample
  out << "data";
  Put(out, dataBytes, 4);
  for (float s : buffer.Samples()) {
    // Clamping first keeps the product inside 16 bits: 1.7 becomes 32767 and -1 becomes -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace skarnwell
