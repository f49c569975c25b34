#pragma once

#include <string_view>

#include "base/bytes.h"

namespace lantu {

// A catalog file's or a fetched body's bytes to catalog content: the DES
// container under the catalog password, then the two XOR passes. Never fails;
// bytes that do not decipher give an empty content. The bytes are taken by
// value and turned into the content where they lie: a caller done with them
// moves them in, and nothing is copied.
Bytes decodeCatalog(Bytes bytes);

// The two XOR passes with the content keys, in place; they are their own inverse.
void applyContentKeys(Bytes& bytes);

// The inverse, for publishers: catalog content to the bytes of a catalog file.
Bytes encodeCatalog(std::string_view content);

}  // namespace lantu
