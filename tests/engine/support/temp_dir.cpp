/*
 * Creates a uniquely named directory and deletes its tree on destruction. mkdtemp fills in the X's
 * in place; if it fails, path_ stays empty and nothing is removed.
 */
#include "tests/engine/support/temp_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace engine::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarnix-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
