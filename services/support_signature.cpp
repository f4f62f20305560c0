#include "services/support_signature.h"

#include <algorithm>

#include "engine/crypto/base64.h"
#include "engine/crypto/ed25519.h"
#include "engine/settings/settings.h"

namespace services {

std::optional<engine::Bytes> SupportPublicKey() {
    const std::string text = engine::CurrentSettings().GetString("support.publicKey", "");
    if (text.empty()) return std::nullopt;
    std::optional<engine::Bytes> key = engine::Base64Decode(text);
    if (!key || key->size() != engine::kEd25519KeySize) return std::nullopt;
    return key;
}

std::optional<std::string> VerifiedRestoreRecord(std::string_view paste, engine::ByteView publicKey) {
    const std::size_t lineEnd = paste.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    std::string_view firstLine = paste.substr(0, lineEnd);
    // A paste service may store the line break as CR LF; the record after it is taken as it is.
    if (!firstLine.empty() && firstLine.back() == '\r') firstLine.remove_suffix(1);
    const std::string_view record = paste.substr(lineEnd + 1);
    const std::string prefix = std::string(kSupportSignatureTag) + " ";
    if (!firstLine.starts_with(prefix)) return std::nullopt;
    std::optional<engine::Bytes> signature = engine::Base64Decode(firstLine.substr(prefix.size()));
    if (!signature || !engine::Ed25519Verify(publicKey, engine::AsBytes(record), *signature))
        return std::nullopt;
    return std::string(record);
}

std::optional<std::string> VerifiedRestoreRecord(std::string_view paste) {
    std::optional<engine::Bytes> key = SupportPublicKey();
    if (!key) return std::nullopt;
    return VerifiedRestoreRecord(paste, *key);
}

std::optional<std::string> SignRestoreRecord(std::string_view record, engine::ByteView privateSeed) {
    std::optional<engine::Bytes> signature = engine::Ed25519Sign(privateSeed, engine::AsBytes(record));
    if (!signature) return std::nullopt;
    return std::string(kSupportSignatureTag) + " " + engine::Base64Encode(*signature) + "\n" +
           std::string(record);
}

bool IsValidPasteId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

}  // namespace services
