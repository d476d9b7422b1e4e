#pragma once

#include <cstddef>

namespace quarvo {

// The size of the system's large pages.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

// Asks the system to put the pages of a large block in pages of 2 MiB, where it has them: a
// table of a million sets is then faulted in through a hundred pages instead of fifty
// thousand. Only the whole large pages inside the block are asked for.
void AskForLargePages(void* block, std::size_t bytes);

}  // namespace quarvo
