#pragma once
// The one way a function that can fail says so: a Result holds its value or the reason it has none, one
// line in the program's own words. `return Error{"cannot write x: Permission denied"};` converts to any
// Result; a Result<void> holds nothing on success. A caller that acts on the kind of failure, not only its
// words, names the kind as E: then error() gives that kind.

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace ks {

struct Error {
  std::string message;
};

template <class T, class E = Error>
class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit by design

  static Result success(T value) { return Result(std::move(value)); }
  static Result failure(std::string message) { return Result(Error{std::move(message)}); }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  // Only when !ok().
  const auto& error() const {
    if constexpr (std::is_same_v<E, Error>)
      return std::get<1>(state_).message;
    else
      return std::get<1>(state_);
  }

  friend bool operator==(const Result&, const Result&) = default;

 private:
  std::variant<T, E> state_;
};

template <>
class Result<void, Error> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error.message)), ok_(false) {}  // NOLINT: implicit by design

  static Result success() { return Result(); }
  static Result failure(std::string message) { return Result(Error{std::move(message)}); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool ok_ = true;
};

}  // namespace ks
