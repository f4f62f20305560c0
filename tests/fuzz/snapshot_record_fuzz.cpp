// The cloud snapshot record: any text is read or refused, and a record that reads applies.
#include "state/data_json.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    fuzz::FreshStore();
    std::string problem;
    if (auto record = state::ReadRecord(fuzz::AsText(data, size), &problem)) state::ApplyRecord(*record);
    return 0;
}
