#pragma once

#include <memory>
#include <optional>
#include <utility>

// An optional value kept on the heap: for what most objects never hold (a TLS handshake's
// outcome, an outage), so that the many without it pay one pointer instead of the value's room.
// Reads like std::optional; a copy copies the value.
template <typename T>
class HeapOptional
{
public:
    HeapOptional() = default;
    HeapOptional(std::nullopt_t) {}
    HeapOptional(const std::optional<T>& value) { *this = value; }
    HeapOptional(const HeapOptional& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    HeapOptional(HeapOptional&& other) noexcept = default;
    HeapOptional& operator=(const HeapOptional& other)
    {
        if (this != &other) {
            value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
        }
        return *this;
    }
    HeapOptional& operator=(HeapOptional&& other) noexcept = default;
    HeapOptional& operator=(std::nullopt_t)
    {
        reset();
        return *this;
    }
    HeapOptional& operator=(const std::optional<T>& value)
    {
        value_ = value ? std::make_unique<T>(*value) : nullptr;
        return *this;
    }

    bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }
    operator std::optional<T>() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }
    T value_or(const T& fallback) const { return value_ ? *value_ : fallback; }
    bool operator==(const std::optional<T>& other) const { return value_ ? other && *value_ == *other : !other; }

    template <typename... Args>
    T& emplace(Args&&... args)
    {
        value_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *value_;
    }
    void reset() { value_.reset(); }

private:
    std::unique_ptr<T> value_;
};
