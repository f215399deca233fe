#pragma once
// Integer constant expressions of resource scripts (ids, #if conditions),
// with C's operators and precedence.
#include <vector>

#include "rc_token.h"

namespace vx::win32::detail {

// Evaluates from tokens[pos], stopping before the first token that cannot
// continue the expression (a ',' or a string after an id). A name left in
// the tokens is an undefined symbol.
bool EvaluateExpression(const std::vector<RcToken>& tokens, size_t& pos, long long& value,
                        std::vector<ResourceError>& errors);

}  // namespace vx::win32::detail
