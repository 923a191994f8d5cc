#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Consumer {

/// Starts the host services over the content folder `content`, once in a process, and plays one run
/// of `mode`. Returns the run's account as `wallkeep simulate` prints it.
std::string Play(const std::string& content, std::string_view mode, std::int64_t seed);

} // namespace Consumer
