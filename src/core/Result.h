#pragma once
// A value, or the message saying why there is none.

#include <string>
#include <utility>
#include <variant>

namespace ks {

struct ResultError {
  std::string message;
};

template <typename T>
class Result {
 public:
  Result(T value) : held_(std::move(value)) {}
  Result(ResultError error) : held_(std::move(error)) {}
  static Result failure(std::string message) { return Result(ResultError{std::move(message)}); }

  bool ok() const { return held_.index() == 0; }
  const T& value() const { return std::get<0>(held_); }
  T& value() { return std::get<0>(held_); }
  const std::string& error() const { return std::get<1>(held_).message; }

 private:
  std::variant<T, ResultError> held_;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(ResultError error) : error_(std::move(error.message)), ok_(false) {}
  static Result failure(std::string message) { return Result(ResultError{std::move(message)}); }

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool ok_ = true;
};

}  // namespace ks
