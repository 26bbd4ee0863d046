/*
 * Stores a byte stream in a list of heap blocks. A writer asks Room for space, writes there, and
 * reports the amount with Commit; CopyTo then joins the blocks in order. A new block is added only
 * when the last is full, so only the last can have unused space.
 */
#include "sound/pcm_blocks.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// Each block doubles the last, from 64 KiB to 4 MiB: few blocks for a long
// stream, little unused room for a short one.
constexpr std::size_t kFirstBlock = 64 * 1024;
constexpr std::size_t kLargestBlock = 4 * 1024 * 1024;
}  // namespace

void PcmBlocks::Reserve(std::size_t bytes) {
    if (blocks_.empty() && bytes > 0) {
        Block block;
        block.data.reset(new (std::nothrow) char[bytes]);
        if (block.data) {
            block.capacity = bytes;
            blocks_.push_back(std::move(block));
        }
    }
}

char* PcmBlocks::Room(std::size_t want, std::size_t& room) {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) {
        // A reserved block of 1000 bytes is followed by one of 2000; one of 10 MiB by one of 4
        // MiB.
        const std::size_t capacity =
            blocks_.empty() ? kFirstBlock : std::min(blocks_.back().capacity * 2, kLargestBlock);
        Block block;
        block.data.reset(new (std::nothrow) char[capacity]);
        if (!block.data) {
            room = 0;
            return nullptr;
        }
        block.capacity = capacity;
        blocks_.push_back(std::move(block));
    }
    Block& last = blocks_.back();
    room = std::min(want, last.capacity - last.used);
    return last.data.get() + last.used;
}

// Needs a successful Room before it, and no more bytes than that gave.
void PcmBlocks::Commit(std::size_t bytes) {
    blocks_.back().used += bytes;
    size_ += bytes;
}

void PcmBlocks::CopyTo(char* out, std::size_t bytes) const {
    for (const Block& block : blocks_) {
        if (bytes == 0) {
            break;
        }
        const std::size_t n = std::min(bytes, block.used);
        std::memcpy(out, block.data.get(), n);
        out += n;
        bytes -= n;
    }
}
