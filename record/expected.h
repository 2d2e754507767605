#pragma once

// What a step of the core that can fail gives: its value, or the system's reason why there is
// none, so that every caller can say why (a failure the system gave no reason for, such as a
// file that is no regular file, has an empty reason). Steps with no value of their own give
// Expected<void>; the report run's steps give Result (reports/outcome.h), which adds what the step
// came to.

#include <system_error>
#include <utility>
#include <variant>

namespace pomu {

template <typename T>
class Expected {
  public:
    Expected(T value) : held_(std::move(value)) {}       // NOLINT: a value is a success
    Expected(std::error_code reason) : held_(reason) {}  // NOLINT: a reason is a failure
    // A value made in place, for a value too large to copy by the way (a record's image).
    explicit Expected(std::in_place_t) : held_(std::in_place_index<0>) {}

    bool has_value() const { return held_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& operator*() & { return std::get<0>(held_); }
    const T& operator*() const& { return std::get<0>(held_); }
    T&& operator*() && { return std::get<0>(std::move(held_)); }
    T* operator->() { return &std::get<0>(held_); }
    const T* operator->() const { return &std::get<0>(held_); }
    // Why there is no value; no reason when there is one.
    std::error_code error() const { return has_value() ? std::error_code() : std::get<1>(held_); }

  private:
    std::variant<T, std::error_code> held_;
};

template <>
class Expected<void> {
  public:
    Expected() = default;
    Expected(std::error_code reason) : reason_(reason) {}  // NOLINT: a reason is a failure

    bool has_value() const { return !reason_; }
    explicit operator bool() const { return has_value(); }
    std::error_code error() const { return reason_; }

  private:
    std::error_code reason_;
};

}  // namespace pomu
