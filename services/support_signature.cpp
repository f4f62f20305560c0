/*
 * Checks and makes signed restore pastes and remembers which restores were applied. A paste is one
 * line with the tag, the restore id and the base64 signature, then the record; VerifiedRestore()
 * takes it apart and SignRestoreRecord() builds it. Both use the bytes of SignedMessage(), so a
 * change to that layout makes earlier pastes fail. Neither touches the applied list: the caller
 * has to use IsRestoreApplied() and MarkRestoreApplied() around them.
 */
#include "services/support_signature.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "engine/crypto/base64.h"
#include "engine/crypto/ed25519.h"
#include "engine/prefs/prefs.h"
#include "engine/settings/settings.h"

namespace services {
namespace {

constexpr const char* kAppliedKey = "appliedSupportRestores";
constexpr std::size_t kAppliedKept = 200;

bool IsIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Line breaks are refused because SignedMessage() separates its parts by them: player "p1\nr1"
// with restore "r2" and record "x" would give the same bytes as player "p1", restore "r1" and
// record "r2\nx".
bool IsValidPlayerId(std::string_view id) {
    return !id.empty() && id.size() <= 256 && id.find_first_of("\r\n") == std::string_view::npos;
}

std::string SignedMessage(std::string_view playerId, std::string_view restoreId, std::string_view record) {
    std::string message(kSupportSignatureTag);
    message += '\n';
    message += playerId;
    message += '\n';
    message += restoreId;
    message += '\n';
    message += record;
    return message;
}

std::deque<std::string> AppliedIds() {
    std::istringstream words(engine::Prefs().GetString(kAppliedKey, ""));
    std::deque<std::string> ids;
    for (std::string id; words >> id;) ids.push_back(id);
    return ids;
}

}  // namespace

std::optional<engine::Bytes> SupportPublicKey() {
    const std::string text = engine::CurrentSettings().GetString("support.publicKey", "");
    if (text.empty()) return std::nullopt;
    std::optional<engine::Bytes> key = engine::Base64Decode(text);
    // Base64 that decodes to another length is no key, and without a key the two-argument
    // VerifiedRestore() refuses every paste.
    if (!key || key->size() != engine::kEd25519KeySize) return std::nullopt;
    return key;
}

std::optional<SignedRestore> VerifiedRestore(std::string_view paste, std::string_view playerId,
                                             engine::ByteView publicKey) {
    if (!IsValidPlayerId(playerId)) return std::nullopt;
    const std::size_t lineEnd = paste.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    std::string_view firstLine = paste.substr(0, lineEnd);
    // A paste service may store the line break as CR LF; the record after it is taken as it is.
    if (!firstLine.empty() && firstLine.back() == '\r') firstLine.remove_suffix(1);
    // Everything after the first line break belongs to the signed bytes, so an added or lost final
    // newline makes the check fail.
    const std::string_view record = paste.substr(lineEnd + 1);
    const std::string prefix = std::string(kSupportSignatureTag) + " ";
    if (!firstLine.starts_with(prefix)) return std::nullopt;
    firstLine.remove_prefix(prefix.size());
    const std::size_t blank = firstLine.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view restoreId = firstLine.substr(0, blank);
    if (!IsValidRestoreId(restoreId)) return std::nullopt;
    std::optional<engine::Bytes> signature = engine::Base64Decode(firstLine.substr(blank + 1));
    // The player id comes from the caller, not from the paste, so a paste signed for one player
    // does not verify for another.
    const std::string message = SignedMessage(playerId, restoreId, record);
    if (!signature || !engine::Ed25519Verify(publicKey, engine::AsBytes(message), *signature))
        return std::nullopt;
    return SignedRestore{std::string(restoreId), std::string(record)};
}

std::optional<SignedRestore> VerifiedRestore(std::string_view paste, std::string_view playerId) {
    std::optional<engine::Bytes> key = SupportPublicKey();
    if (!key) return std::nullopt;
    return VerifiedRestore(paste, playerId, *key);
}

std::optional<std::string> SignRestoreRecord(std::string_view record, std::string_view playerId,
                                             std::string_view restoreId, engine::ByteView privateSeed) {
    if (!IsValidPlayerId(playerId) || !IsValidRestoreId(restoreId)) return std::nullopt;
    const std::string message = SignedMessage(playerId, restoreId, record);
    std::optional<engine::Bytes> signature = engine::Ed25519Sign(privateSeed, engine::AsBytes(message));
    if (!signature) return std::nullopt;
    return std::string(kSupportSignatureTag) + " " + std::string(restoreId) + " " +
           engine::Base64Encode(*signature) + "\n" + std::string(record);
}

bool IsValidPasteId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), IsIdCharacter);
}

bool IsValidRestoreId(std::string_view id) {
    // Having no blanks or line breaks, an id survives both the split at the blank in a paste's
    // first line and the blank-separated applied list.
    return IsValidPasteId(id);
}

bool IsRestoreApplied(std::string_view restoreId) {
    const std::deque<std::string> ids = AppliedIds();
    return std::find(ids.begin(), ids.end(), restoreId) != ids.end();
}

void MarkRestoreApplied(std::string_view restoreId) {
    std::deque<std::string> ids = AppliedIds();
    // Goes to the end, so a full list of 200 loses its oldest id from the front. The id is not
    // looked up first; a second call for it takes a second place.
    ids.emplace_back(restoreId);
    while (ids.size() > kAppliedKept) ids.pop_front();
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
    engine::Prefs().SetString(kAppliedKey, text);
}

}  // namespace services
