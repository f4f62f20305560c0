#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace services {

// A support restore record is published as a paste that anyone could write, so it is applied only
// when signed by support staff. The paste is one first line "QXSIG1 <Base64 of an Ed25519
// signature>", a line break, then the record text; the signature covers the record text's bytes
// exactly.
inline constexpr std::string_view kSupportSignatureTag = "QXSIG1";

// The support public key: setting "support.publicKey", the Base64 of the raw 32-byte key.
// Nothing when it is not set or not a key, and then every restore is refused.
std::optional<engine::Bytes> SupportPublicKey();

// The record text of a paste whose signature is valid under the key; nothing otherwise.
std::optional<std::string> VerifiedRestoreRecord(std::string_view paste, engine::ByteView publicKey);
std::optional<std::string> VerifiedRestoreRecord(std::string_view paste);

// The paste text for a record, signed with the private seed.
std::optional<std::string> SignRestoreRecord(std::string_view record, engine::ByteView privateSeed);

// A paste id goes into the address as one path segment: 1 to 64 of A-Z, a-z, 0-9, "_" and "-".
bool IsValidPasteId(std::string_view id);

}  // namespace services
