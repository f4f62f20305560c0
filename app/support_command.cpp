/*
 * Makes Ed25519 keys, prints their public halves in Base64 and signs restore records. RunSupport
 * picks the action from the verb and the arguments given with it; public-key and sign both load
 * the private seed from a PEM file through ReadKey. Results go to stdout and messages to stderr,
 * so the output can be redirected to a file. The exit status is 1 when an action fails and 2 when
 * the arguments fit no action.
 */
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/commands.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/ed25519.h"
#include "engine/files/atomic_file.h"
#include "services/support_signature.h"
#include "state/data_json.h"

// Tools for support staff: a key pair, and signed restore records the game accepts.
namespace app {
namespace {

constexpr const char* kUsage =
    "usage: quarnix support new-key KEYFILE\n"
    "       quarnix support public-key --key KEYFILE\n"
    "       quarnix support sign --key KEYFILE --player ID --restore-id ID RECORDFILE\n"
    "  a signed record restores only the player with that game-services id, and each restore id\n"
    "  is applied once for that player\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "quarnix support: %s\n", message.c_str());
    return 1;
}

struct Arguments {
    std::string verb;
    std::string keyFile;
    std::string player;
    std::string restoreId;
    std::vector<std::string> files;
};

// Options and plain words may come in any order: the first plain word is the verb, the rest are
// files. Null means only that an option lacks its value. An unknown option counts as a plain word,
// so "sign --foo r.json" yields two files, which RunSupport refuses. A repeated option keeps its
// last value.
std::optional<Arguments> Parse(const std::vector<std::string>& rest) {
    Arguments a;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--key" || rest[i] == "--player" || rest[i] == "--restore-id") {
            if (i + 1 >= rest.size()) return std::nullopt;
            // The reference picks the field to fill; the ++i below then consumes the value, so it
            // is not read again as a verb or file.
            std::string& value = rest[i] == "--key" ? a.keyFile : rest[i] == "--player" ? a.player : a.restoreId;
            value = rest[++i];
        } else if (a.verb.empty()) {
            a.verb = rest[i];
        } else {
            a.files.push_back(rest[i]);
        }
    }
    return a;
}

// Null covers both an unreadable file and one that holds no usable key, so callers report the two
// alike.
std::optional<engine::Bytes> ReadKey(const std::string& keyFile) {
    std::optional<std::string> pem = engine::ReadWholeFile(keyFile);
    if (!pem) return std::nullopt;
    return engine::Ed25519SeedFromPem(*pem);
}

int NewKey(const std::string& keyFile) {
    // Replacing the file would lose its private seed, which cannot be worked out from the public
    // key.
    if (std::filesystem::exists(keyFile)) return Fail(keyFile + " exists; a key is never overwritten");
    std::optional<engine::Bytes> seed = engine::Ed25519NewSeed();
    // Without a seed there is no PEM text, so the check of pem below covers both, and *seed can be
    // read after it.
    std::optional<std::string> pem = seed ? engine::Ed25519SeedToPem(*seed) : std::nullopt;
    if (!pem || !engine::WriteFileAtomically(keyFile, *pem)) return Fail("could not write " + keyFile);
    // Only the public half is shown; the private seed goes to the key file alone.
    std::printf("%s\n", engine::Base64Encode(engine::Ed25519PublicKey(*seed).value()).c_str());
    return 0;
}

int PublicKey(const std::string& keyFile) {
    std::optional<engine::Bytes> seed = ReadKey(keyFile);
    if (!seed) return Fail(keyFile + " is not an Ed25519 private key file");
    std::printf("%s\n", engine::Base64Encode(engine::Ed25519PublicKey(*seed).value()).c_str());
    return 0;
}

int Sign(const std::string& keyFile, const std::string& player, const std::string& restoreId,
         const std::string& recordFile) {
    if (!services::IsValidRestoreId(restoreId))
        return Fail("--restore-id needs 1 to 64 of A-Z, a-z, 0-9, _ and -");
    std::optional<engine::Bytes> seed = ReadKey(keyFile);
    if (!seed) return Fail(keyFile + " is not an Ed25519 private key file");
    std::optional<std::string> record = engine::ReadWholeFile(recordFile);
    if (!record) return Fail("cannot read " + recordFile);
    // Signing a record the game would ignore helps nobody.
    std::string problem;
    // The parsed form serves only for the checks; what gets signed below is the file's text as
    // read, not a rewritten copy.
    std::optional<state::DataManager::DataJson> parsed = state::ReadRecord(*record, &problem);
    if (!parsed) return Fail(recordFile + " is not a restore record: " + problem);
    const std::string& type = parsed->_restoreType;
    // The comparison is exact, so "money" is refused.
    if (type != "Money" && type != "Init" && type != "Whole")
        return Fail(recordFile + ": _restoreType must be \"Money\", \"Init\" or \"Whole\"");
    std::optional<std::string> paste = services::SignRestoreRecord(*record, player, restoreId, *seed);
    if (!paste) return Fail("signing failed (is --player one line of text?)");
    // Writes exactly the signed text, with no line end added.
    std::fwrite(paste->data(), 1, paste->size(), stdout);
    return 0;
}

// Each verb needs its exact number of files: new-key takes its path as a plain word and refuses
// --key, while the other two require --key. Whatever fits none of them, an empty command line
// included, gets the usage text.
int RunSupport(const Options& options) {
    std::optional<Arguments> a = Parse(options.rest);
    if (a && a->verb == "new-key" && a->files.size() == 1 && a->keyFile.empty()) return NewKey(a->files[0]);
    if (a && a->verb == "public-key" && a->files.empty() && !a->keyFile.empty()) return PublicKey(a->keyFile);
    if (a && a->verb == "sign" && a->files.size() == 1 && !a->keyFile.empty() && !a->player.empty() &&
        !a->restoreId.empty())
        return Sign(a->keyFile, a->player, a->restoreId, a->files[0]);
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

QX_COMMAND("support", "support new-key|public-key|sign ...",
           "support staff: make a key, print its public key, sign a restore record for a paste", RunSupport);

}  // namespace app
