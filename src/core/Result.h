#pragma once
// The one way a function that can fail says so: a value, or the message of why there is none.

#include <string>
#include <utility>
#include <variant>

namespace ks {

struct Failure {
  std::string message;
};

template <typename T>
class Result {
 public:
  Result(T value) : held_(std::move(value)) {}
  Result(Failure failure) : held_(std::move(failure)) {}

  bool ok() const { return held_.index() == 0; }
  const T& value() const { return std::get<0>(held_); }
  T& value() { return std::get<0>(held_); }
  const std::string& error() const { return std::get<1>(held_).message; }

 private:
  std::variant<T, Failure> held_;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)), failed_(true) {}

  bool ok() const { return !failed_; }
  const std::string& error() const { return failure_.message; }

 private:
  Failure failure_;
  bool failed_ = false;
};

}  // namespace ks
