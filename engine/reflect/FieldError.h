#pragma once

#include <stdexcept>
#include <string>

namespace hc {

// A value in scene data that does not fit its field; the scene loader adds the
// file and the JSON pointer to the sentence.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hc
