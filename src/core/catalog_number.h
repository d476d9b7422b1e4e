#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarvo {

// The highest catalog number the five columns of a two-line set can hold: the Alpha-5 form
// (a capital letter other than I and O, then four digits) reaches from A0000 = 100000 to
// Z9999 = 339999.
inline constexpr long kMaxCatalogNumber = 339999;

// The five columns of a catalog number: 0 to 99999 as digits, zero-filled ("07530"), 100000
// to 339999 in Alpha-5 ("A0001" = 100001, "C3456" = 123456); nothing for a number outside
// 0 to 339999.
std::optional<std::string> CatalogColumns(long number);

// The number five catalog-number columns stand for: digits with blanks around them as
// they are (" 7530" = 7530), or the Alpha-5 form; nothing for any other text.
std::optional<long> CatalogNumberOf(std::string_view columns);

}  // namespace quarvo
