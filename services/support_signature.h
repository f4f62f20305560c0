#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace services {

// A support restore record is published as a paste that anyone could write, so it is applied only
// when support staff signed it for one player. The paste is one first line
// "QXSIG2 <restore id> <Base64 of an Ed25519 signature>", a line break, then the record text. The
// signature covers "QXSIG2", the player's game-services id, the restore id and the record, each
// followed by a line break (the record without one), so a paste restores only the player it was
// made for, and each restore id is applied once for that player.
inline constexpr std::string_view kSupportSignatureTag = "QXSIG2";

// The support public key: setting "support.publicKey", the Base64 of the raw 32-byte key.
// Nothing when it is not set or not a key, and then every restore is refused.
std::optional<engine::Bytes> SupportPublicKey();

struct SignedRestore {
    std::string restoreId;
    std::string record;
};

// The restore of a paste whose signature is valid for this player under the key; nothing otherwise.
std::optional<SignedRestore> VerifiedRestore(std::string_view paste, std::string_view playerId,
                                             engine::ByteView publicKey);
std::optional<SignedRestore> VerifiedRestore(std::string_view paste, std::string_view playerId);

// The paste text for a record, signed with the private seed for one player and restore id;
// nothing when either id is not one (see IsValidRestoreId; a player id is one line of text).
std::optional<std::string> SignRestoreRecord(std::string_view record, std::string_view playerId,
                                             std::string_view restoreId, engine::ByteView privateSeed);

// Paste ids go into the address as one path segment, restore ids into the paste's first line:
// both 1 to 64 of A-Z, a-z, 0-9, "_" and "-".
bool IsValidPasteId(std::string_view id);
bool IsValidRestoreId(std::string_view id);

// The restore ids already applied on this device, kept in the plain preference key
// "appliedSupportRestores" (the most recent 200).
bool IsRestoreApplied(std::string_view restoreId);
void MarkRestoreApplied(std::string_view restoreId);

}  // namespace services
