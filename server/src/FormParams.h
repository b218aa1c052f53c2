#pragma once

#include "Reply.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

// Form parameters as the HTTP layer decoded them; a name may occur more than once.
using FormParams = std::multimap<std::string, std::string>;

// The one non-empty value of a parameter, or the 400 reply naming what is wrong with it.
std::variant<std::string, Reply> requiredParam(const FormParams &params, const std::string &name);
// The value of a parameter that may be left out (empty when absent), or the 400 reply when it
// is given more than once.
std::variant<std::string, Reply> optionalParam(const FormParams &params, const std::string &name);
