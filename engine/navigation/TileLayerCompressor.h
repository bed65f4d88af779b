#pragma once

#include <DetourTileCacheBuilder.h>

namespace engine {

// Stores tile-cache layers as they are: arenas are small, and compressing would only slow down carving.
class TileLayerCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

}  // namespace engine
