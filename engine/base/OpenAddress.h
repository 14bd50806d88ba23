// Opening a web address in the user's browser, for links in menus (shop, credits, help).
#pragma once

#include <string_view>

namespace fen {

// Opens an http:// or https:// address (scheme in any case, a host, no spaces or control
// characters, at most 2048 bytes) with xdg-open, without a shell and without waiting for it.
// Anything else is refused with a log error and false. Headless runs only log the address.
// Returns whether the address was accepted and the opener started.
bool OpenAddress(std::string_view url, bool headless);

}  // namespace fen
