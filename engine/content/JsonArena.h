#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Memory for the Json of one document: what JsonText reads while the arena lives is taken from a
// few large blocks and given back all at once, instead of one heap allocation per value (most of
// the cost of holding a parsed document). Arenas nest (a template read while its user is being
// read). Values made or grown any other way come from the heap. Declare the arena before the Json
// it serves: a value read into it must not outlive it.
class JsonArena {
public:
    JsonArena();
    ~JsonArena();
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    static void* allocate(std::size_t bytes);
    static void deallocate(void* p) noexcept;

    // While one lives, the innermost arena serves this thread's Json allocations.
    class Filling {
    public:
        Filling();
        ~Filling();
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        JsonArena* outer_;
    };

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    // Larger requests go to the heap, so every arena piece lies in a block of kBlockBytes.
    static constexpr std::size_t kLargestPiece = 4 * 1024;

    void* take(std::size_t bytes);
    bool owns(const void* p) const;

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::vector<const std::byte*> starts_; // the blocks' first bytes, in address order
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    JsonArena* outer_;
};

// The allocator of engine::Json: the arena being filled, else the heap.
template <class T> struct JsonAllocator {
    using value_type = T;
    JsonAllocator() = default;
    template <class U> JsonAllocator(const JsonAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(JsonArena::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { JsonArena::deallocate(p); }
    // Any one frees what any other allocated: the piece's owner is found from its address.
    template <class U> bool operator==(const JsonAllocator<U>&) const noexcept { return true; }
};

} // namespace engine
