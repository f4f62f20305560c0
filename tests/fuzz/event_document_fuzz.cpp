// The remote event multipliers document.
#include "services/up_event.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    services::UpEvent::ReadEventJson(fuzz::AsText(data, size));
    return 0;
}
