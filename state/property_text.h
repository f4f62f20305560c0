#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/property_table.h"

namespace state {

// A stored value as tools show it: true/false, plain digits, the general decimal form of a float
// or double (as the store keeps it: 0.1, not 0.100000001), a text as it is.
std::string PropertyText(const Value& value);
// A value of the type typed by a tool; nothing when the text is not one. Booleans are true/false
// or 1/0; numbers follow the invariant forms of the stored texts.
std::optional<Value> ParsePropertyValue(ValueType type, std::string_view text);

}  // namespace state
