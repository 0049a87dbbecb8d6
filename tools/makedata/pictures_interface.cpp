#include "painters.h"
namespace kelvarn::makedata {
bool PaintInterface(const PictureSpec&, uint64_t, Picture24&) { return false; }
}  // namespace kelvarn::makedata
