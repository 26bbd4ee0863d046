// Decoded PCM kept in blocks that are never moved once written, so that the
// bytes reach the sound's buffer in one copy however long the stream turns
// out to be.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class PcmBlocks {
public:
    // Makes the first block hold exactly bytes, when none is there yet and
    // bytes is known (not 0): a stream that keeps to its own length then
    // fills one block.
    void Reserve(std::size_t bytes);
    // Room at the end for up to want more bytes (at least one when want is;
    // none, and null, when no memory is left).
    char* Room(std::size_t want, std::size_t& room);
    // The first bytes of the last Room now hold PCM.
    void Commit(std::size_t bytes);
    std::size_t size() const { return size_; }
    // Copies the first bytes (at most size()) to out, in order.
    void CopyTo(char* out, std::size_t bytes) const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };
    std::vector<Block> blocks_;
    std::size_t size_ = 0;
};
