/*
 * Hands out Json memory by moving a pointer through large blocks while a Filling lives, and
 * decides on release whether an address belongs to a live arena or to the heap. Two thread-local
 * pointers hold the innermost arena and the one being filled. Constructors save the old pointer
 * and destructors put it back, so lifetimes must nest strictly and stay on one thread.
 */
#include "engine/content/JsonArena.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {

thread_local JsonArena* innermost = nullptr;
thread_local JsonArena* filling = nullptr;

constexpr std::size_t kAlignment = alignof(std::max_align_t);

} // namespace

JsonArena::JsonArena() : outer_(innermost) { innermost = this; }

JsonArena::~JsonArena() { innermost = outer_; }

JsonArena::Filling::Filling() : outer_(filling) { filling = innermost; }

JsonArena::Filling::~Filling() { filling = outer_; }

void* JsonArena::allocate(std::size_t bytes) {
    if (!filling || bytes > kLargestPiece) return ::operator new(bytes);
    return filling->take(bytes);
}

void JsonArena::deallocate(void* p) noexcept {
    for (const JsonArena* a = innermost; a; a = a->outer_)
        if (a->owns(p)) return; // given back with the arena
    ::operator delete(p);
}

void* JsonArena::take(std::size_t bytes) {
    // Rounding the size keeps the next piece aligned too: with an alignment of 16, a request for
    // 20 bytes takes 32.
    bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes));
        next_ = blocks_.back().get();
        end_ = next_ + kBlockBytes;
        starts_.insert(std::upper_bound(starts_.begin(), starts_.end(), next_, std::less<>()), next_);
    }
    void* piece = next_;
    next_ += bytes;
    return piece;
}

bool JsonArena::owns(const void* p) const {
    const auto* byte = static_cast<const std::byte*>(p);
    // The last block starting at or below the address is the only one that can contain it.
    auto after = std::upper_bound(starts_.begin(), starts_.end(), byte, std::less<>());
    if (after == starts_.begin()) return false;
    const std::byte* start = *(after - 1);
    return std::less_equal<>()(start, byte) && std::less<>()(byte, start + kBlockBytes);
}

} // namespace engine
