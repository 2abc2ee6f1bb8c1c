#pragma once

#include <memory>
#include <string>

namespace engine {

// A shared, read-only piece of content loaded by path (a sound, a text table, an animator
// controller). Loaded once and shared by everything that refers to the same path.
class Asset {
public:
    virtual ~Asset() = default;
    std::string path;
};

// Reference to an asset of type T by content path; filled by the content loader.
template <class T> struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;

    T* get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return static_cast<bool>(asset); }
};

// Reference to a template (a document of objects that can be copied into the scene) by path.
struct TemplateRef {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
};

} // namespace engine
