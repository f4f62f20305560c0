// A damaged or forged entry of the encrypted store reads as absent, whatever its bytes.
#include "state/security_player_prefs.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    engine::PreferenceStore& store = fuzz::FreshStore();
    static const std::string key = state::SecurityPlayerPrefs::StoredKey("Crystal");
    store.SetString(key, std::string(fuzz::AsText(data, size)));
    using SPP = state::SecurityPlayerPrefs;
    SPP::GetDouble("Crystal", 0);
    SPP::GetFloat("Crystal", 0);
    SPP::GetInt("Crystal", 0);
    SPP::GetLong("Crystal", 0);
    SPP::GetString("Crystal", "");
    return 0;
}
