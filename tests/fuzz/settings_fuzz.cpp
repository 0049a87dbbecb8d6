// The settings file of any text: the values read from it are written out and
// read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kelvarn::SettingsValues values = kelvarn::ParseSettingsFile(text);
  if (kelvarn::ParseSettingsFile(kelvarn::FormatSettingsFile(values)) != values) std::abort();
  return 0;
}
