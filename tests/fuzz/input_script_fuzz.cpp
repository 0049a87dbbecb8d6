// Input scripts of any text: events in frame order, from frame 1, with keys
// that index the key table; or a refusal with a message.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  kelvarn::InputScript script;
  std::string error;
  if (!kelvarn::ParseInputScript(in, script, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  int64_t frame = 1;
  for (const kelvarn::ScriptEvent& e : script.Events) {
    if (e.Frame < frame) std::abort();
    frame = e.Frame;
    if (e.Key < 0 || e.Key > 255) std::abort();
  }
  return 0;
}
