// A typed paste id becomes one path segment of the paste address, or is refused.
#include <cstdlib>

#include "services/debugging.h"
#include "services/support_signature.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    const std::string id(fuzz::AsText(data, size));
    const bool valid = services::IsValidPasteId(id);
    const auto url = services::Debugging::PasteUrl(id);
    if (url.has_value() != valid) std::abort();
    if (valid && id.find_first_of("/?#%.\\ \r\n") != std::string::npos) std::abort();
    return 0;
}
