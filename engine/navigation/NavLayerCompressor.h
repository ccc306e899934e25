#pragma once

#include <cstring>

#include <DetourTileCacheBuilder.h>

namespace hc {

// The tile cache keeps each tile's layers packed by a compressor. A house's
// layers are small, so they are kept as they are: nothing to unpack on an
// obstacle change.
class NavLayerCompressor final : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    return copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
    return copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
  }

 private:
  static dtStatus copy(const unsigned char* from, int size, unsigned char* to, int room,
                       int* copied) {
    if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, static_cast<std::size_t>(size));
    *copied = size;
    return DT_SUCCESS;
  }
};

}  // namespace hc
