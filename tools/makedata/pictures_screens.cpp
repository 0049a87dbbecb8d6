#include "painters.h"
namespace kelvarn::makedata {
bool PaintScreens(const PictureSpec&, uint64_t, Picture24&) { return false; }
}  // namespace kelvarn::makedata
