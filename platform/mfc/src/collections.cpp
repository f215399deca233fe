#include "mfc/collections.h"

#include <stdexcept>
#include <string>

namespace vx::mfc::detail {

void ArrayIndexOutOfRange(INT_PTR index, INT_PTR size) {
  throw std::out_of_range("array index " + std::to_string(index) + " out of range (size " + std::to_string(size) +
                          ")");
}

}  // namespace vx::mfc::detail
