#pragma once

#include "platform/time/DateTime.h"

#include <string>
#include <string_view>

namespace quietus {

// The economy's numbers as text.
namespace Normalization {

// 1500 with the format "0.0" is "1.5K"; below a thousand, the nearest whole number. After the format's point, each "0"
// is a digit that always shows and each "#" one that shows unless it is a trailing zero.
std::string NormalizeScore(float score, std::string_view format);

// "03:05:09". The hours go on past 24.
std::string TimeSpanFormat(TimeSpan span);

} // namespace Normalization

} // namespace quietus
