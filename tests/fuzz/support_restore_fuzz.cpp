// A support paste: its signature line and record, checked against a key, and the record part as
// the restore reads it.
#include "engine/crypto/hex.h"
#include "services/support_signature.h"
#include "state/data_manager.h"
#include "tests/fuzz/fuzz_support.h"

QX_FUZZ_TARGET {
    fuzz::Setup();
    fuzz::FreshStore();
    static const engine::Bytes key =
        engine::HexDecode("a3f1c8a9e6b4d2f0123456789abcdef00112233445566778899aabbccddeeff0").value();
    const std::string_view paste = fuzz::AsText(data, size);
    services::VerifiedRestore(paste, "local-player", key);
    // What a signed paste would hand on: any text as a restore record.
    const std::size_t lineEnd = paste.find('\n');
    state::DataManager::Restore(std::string(lineEnd == std::string_view::npos ? paste : paste.substr(lineEnd + 1)));
    return 0;
}
