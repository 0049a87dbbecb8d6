#pragma once
// A command line parsed as main() gets it, with the program's name first.
#include <string>
#include <vector>

#include "app/options.h"

namespace kelvarn::testing {

inline ParseResult Parse(std::vector<const char*> args, Options& o, std::string& err) {
  args.insert(args.begin(), "kelvarn");
  return ParseOptions(static_cast<int>(args.size()), args.data(), o, err);
}

}  // namespace kelvarn::testing
