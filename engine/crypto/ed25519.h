#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine {

inline constexpr std::size_t kEd25519KeySize = 32;  // a raw public key, or a private seed
inline constexpr std::size_t kEd25519SignatureSize = 64;

// Whether `signature` is a valid Ed25519 signature of `message` under the raw public key. False for
// keys or signatures of the wrong size.
bool Ed25519Verify(ByteView publicKey, ByteView message, ByteView signature);

// The signature of `message` with the private key given as its raw 32-byte seed.
std::optional<Bytes> Ed25519Sign(ByteView privateSeed, ByteView message);

// A new private seed from the system's secure random source.
std::optional<Bytes> Ed25519NewSeed();

// The raw public key that belongs to a private seed.
std::optional<Bytes> Ed25519PublicKey(ByteView privateSeed);

// The private seed held in a PEM private key file ("BEGIN PRIVATE KEY", as openssl genpkey
// -algorithm ed25519 writes it). Nothing for any other kind of key or for damaged text.
std::optional<Bytes> Ed25519SeedFromPem(std::string_view pem);
// The PEM form of a private seed, which Ed25519SeedFromPem reads back.
std::optional<std::string> Ed25519SeedToPem(ByteView privateSeed);

}  // namespace engine
