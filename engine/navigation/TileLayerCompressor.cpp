/*
 * Moves tile-cache layers through Detour's compressor interface unchanged: both directions are the
 * same bounded byte copy, so a stored layer takes exactly the size it had.
 */
#include "engine/navigation/TileLayerCompressor.h"

#include <cstring>

namespace engine {

namespace {

dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) {
    // The check comes before the copy, so on failure neither the target buffer nor the reported
    // size has been touched.
    if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, static_cast<std::size_t>(size));
    *written = size;
    return DT_SUCCESS;
}

}  // namespace

dtStatus TileLayerCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                       const int maxCompressedSize, int* compressedSize) {
    return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
}

dtStatus TileLayerCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                         unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
}

}  // namespace engine
